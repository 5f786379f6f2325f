/*
 * Wraps one QProcess for asynchronous runs and also offers a separate static blocking run. An
 * asynchronous request made while a program is running stores the new program and kills the old
 * one; the finished handler then starts the stored program. Further requests in that window only
 * overwrite what is stored, so only the last one runs. Errors are only logged, while every
 * reported end, including that of a killed program, emits processFinished.
 */
#include "service/ChildProcess.h"

#include "base/Log.h"

#include <QDebug>

ChildProcess::ChildProcess(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ChildProcess"));
    connect(&m_process, &QProcess::errorOccurred, this, &ChildProcess::onErrorOccurred);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ChildProcess::onFinished);
}

ChildProcess::~ChildProcess()
{
    // Cleared first, so that a finished signal delivered during the wait below cannot start the
    // stored program.
    m_startPending = false;
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(10000);
    // Keeps signals from the member process from reaching this object's slots for the rest of
    // destruction.
    m_process.disconnect(this);
}

void ChildProcess::executeCommand(const QString &program, const QStringList &arguments)
{
    if (m_process.state() != QProcess::NotRunning) {
        m_nextProgram = program;
        m_nextArguments = arguments;
        // Only the first request kills; later ones made while the kill is pending just replace the
        // program to start.
        if (!m_startPending) {
            m_startPending = true;
            m_process.kill();
        }
        return;
    }
    m_startPending = false;
    m_process.start(program, arguments, QIODevice::ReadWrite);
}

QStringList ChildProcess::executeCommandAndWait(const QString &program,
                                                const QStringList &arguments, bool output)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    process.waitForFinished(30000);
    if (!output)
        return QStringList();
    QByteArray data = process.readAllStandardOutput();
    // Example: output "a\nb\0xyz" is cut to "a\nb" and then split into "a" and "b".
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromLatin1(data).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

void ChildProcess::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    emit processFinished(exitCode == 0 && exitStatus == QProcess::NormalExit);
    // processFinished has already been emitted for the killed program by the time the stored one
    // starts.
    if (m_startPending && m_process.state() == QProcess::NotRunning)
        executeCommand(m_nextProgram, m_nextArguments);
}

QString ChildProcess::errorText(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return QStringLiteral("failed to start");
    case QProcess::Crashed:
        return QStringLiteral("crashed");
    case QProcess::Timedout:
        return QStringLiteral("timed out");
    case QProcess::ReadError:
        return QStringLiteral("read error");
    case QProcess::WriteError:
        return QStringLiteral("write error");
    case QProcess::UnknownError:
        break;
    }
    return QStringLiteral("unknown error");
}

void ChildProcess::onErrorOccurred(QProcess::ProcessError error)
{
    Log::warning(this) << "Error occured: " << errorText(error);
}
