// The messages of the command-line tools (killswitch, dns): one line each, prefixed with
// the program's name, results on standard output and refusals and failures on standard
// error, so that the service's log shows which tool said what.
#pragma once

#include <QString>

class ToolOutput
{
public:
    ToolOutput() = delete;

    static void info(const QString &text);
    static void error(const QString &text);
};
