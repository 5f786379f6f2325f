/*
 * Writes one line, prefixed with the application name, to standard output or standard error. Each
 * line is flushed at once, so output from both streams appears in order.
 */
#include "common/ToolOutput.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void print(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(text));
    std::fflush(stream);
}

} // namespace

void ToolOutput::info(const QString &text)
{
    print(stdout, text);
}

void ToolOutput::error(const QString &text)
{
    print(stderr, text);
}
