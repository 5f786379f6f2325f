// Runs a program to its end for the root-side tool tests and hands back exit code and output.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct ProcessResult
{
    int exitCode = -1;
    QString output; // standard output and standard error, merged
};

inline ProcessResult runProcess(const QString &program, const QStringList &arguments,
                                int timeoutMs = 30000)
{
    ProcessResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.output = process.errorString();
        return result;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.output = QStringLiteral("timed out");
        return result;
    }
    result.output = QString::fromUtf8(process.readAll());
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

// Runs a shell line; the tests use it only with texts they build themselves.
inline ProcessResult runShell(const QString &line, int timeoutMs = 30000)
{
    return runProcess(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), line}, timeoutMs);
}
