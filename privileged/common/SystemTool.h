// The system's programs that the root-side programs run (ip, wg, resolvectl, ...): found
// in fixed root-owned folders only, never on a search path, and run with a time-out.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SystemTool
{
public:
    SystemTool() = delete;

    // The full path of the tool in /usr/sbin, /usr/bin, /sbin or /bin; empty when none.
    static QString path(const QString &name);

    // Runs the tool with the arguments, writes input to it and waits up to timeoutMs.
    // True when it ended normally with exit code 0. output (may be null) receives what it
    // printed, trimmed; error receives why it failed, with at most 300 characters of it.
    static bool run(const QString &name, const QStringList &arguments, QString *output,
                    QString *error, const QByteArray &input = QByteArray(), int timeoutMs = 30000);
};
