// Small helpers shared by the test programs.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <QtTest>
#include <unistd.h>

namespace TestSupport {

// True when this run is a CI run: tests that need root must then run, never skip.
inline bool isCi()
{
    return qgetenv("CI") == "true";
}

inline bool isRoot()
{
    return ::geteuid() == 0;
}

// The whole file; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestSupport

// Skips the current test when not root, with a clear message; under CI=true a missing
// root is a failure instead, since CI runs as root and must run every such test.
#define VARNEL_REQUIRE_ROOT()                                                                      \
    do {                                                                                           \
        if (!TestSupport::isRoot()) {                                                              \
            if (TestSupport::isCi())                                                               \
                QFAIL("this test needs root, and CI=true runs as root");                           \
            QSKIP("needs root (network namespaces, firewall or resolver); run as root");           \
        }                                                                                          \
    } while (false)
