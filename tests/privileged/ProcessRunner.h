// Runs a program to its end for the root-side tool tests and hands back exit code and output.
// A program that ends of a signal fails the current test: whatever the test expects of
// its exit code, it never expects a crash.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

struct ProcessResult
{
    int exitCode = -1; // -1 when it did not run, did not end in time or ended of a signal
    int signal = 0;    // the signal it ended of, if it did
    QString output;    // standard output and standard error, merged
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
    if (process.exitStatus() == QProcess::CrashExit) {
        result.signal = process.exitCode();
        QTest::qFail(qPrintable(QStringLiteral("%1 ended of signal %2: %3")
                                    .arg(QFileInfo(program).fileName())
                                    .arg(result.signal)
                                    .arg(result.output.right(2000))),
                     __FILE__, __LINE__);
    }
    return result;
}

// Runs a shell line; the tests use it only with texts they build themselves.
inline ProcessResult runShell(const QString &line, int timeoutMs = 30000)
{
    return runProcess(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), line}, timeoutMs);
}
