// Network namespaces for the root-side tool tests: created with a per-process name and
// removed again, also those a crashed earlier run of the same test left behind.
#pragma once

#include "ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace NetworkNamespaces {

inline QString pidSuffix()
{
    return QString::number(QCoreApplication::applicationPid());
}

inline bool add(const QString &name)
{
    return runProcess(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("add"), name})
               .exitCode == 0;
}

inline void remove(const QString &name)
{
    runProcess(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("delete"), name});
}

// Removes namespaces named PREFIX<pid> whose process is gone.
inline void removeStale(const QString &prefix)
{
    const QStringList names = QDir(QStringLiteral("/run/netns")).entryList(QDir::Files);
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(prefix) +
                                     QStringLiteral("[a-z]?(\\d+)$"));
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && !QDir(QStringLiteral("/proc/") + match.captured(1)).exists())
            remove(name);
    }
}

// Runs a program inside a namespace.
inline ProcessResult exec(const QString &ns, const QString &program, const QStringList &args,
                          int timeoutMs = 30000)
{
    return runProcess(QStringLiteral("ip"),
                      QStringList{QStringLiteral("netns"), QStringLiteral("exec"), ns, program} +
                          args,
                      timeoutMs);
}

// Runs a shell line (built by the test itself) inside a namespace.
inline ProcessResult shell(const QString &ns, const QString &line, int timeoutMs = 30000)
{
    return exec(ns, QStringLiteral("/bin/bash"), {QStringLiteral("-c"), line}, timeoutMs);
}

} // namespace NetworkNamespaces
