#include "ProcessManager.h"

#include "ServiceChildProcess.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>
#include <csignal>
#include <unistd.h>

namespace {
const int maxOutputLineLength = 400;
}

ProcessManager::ProcessManager(QObject *parent) : QObject(parent), m_nextId(1)
{
    setObjectName(QStringLiteral("ProcessManager"));
}

ProcessManager::~ProcessManager()
{
    stopAll(3000);
}

int ProcessManager::indexOf(const ServiceChildProcess *process) const
{
    for (int i = 0; i < m_runs.size(); ++i) {
        if (m_runs.at(i).process == process)
            return i;
    }
    return -1;
}

QString ProcessManager::refusedLine(const QString &tag, int status)
{
    return QStringLiteral("started:0,%1,%2\n").arg(status).arg(tag);
}

int ProcessManager::countedRuns(uid_t owner) const
{
    int count = 0;
    for (const Run &run : m_runs) {
        if (run.counted && run.owner == owner)
            ++count;
    }
    return count;
}

int ProcessManager::countedRuns() const
{
    int count = 0;
    for (const Run &run : m_runs) {
        if (run.counted)
            ++count;
    }
    return count;
}

int ProcessManager::start(const ProgramPolicy::Launch &launch, uid_t owner, bool counted)
{
    auto *process = new ServiceChildProcess(this);
    auto *stopTimer = new QTimer(process);
    stopTimer->setSingleShot(true);
    stopTimer->setInterval(stopTimeoutMs);
    Run run{m_nextId++,          owner, counted, launch.tag, process, stopTimer,
            launch.privateFiles, false, 0};
    m_runs.append(run);

    connect(stopTimer, &QTimer::timeout, process, [this, process]() {
        qWarning().noquote().nospace() << objectName() << ": Program did not stop, killing it";
        process->signalGroup(SIGKILL);
    });
    connect(process, &QProcess::started, this, [this, process]() { onStarted(process); });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) { onErrorOccurred(process, error); });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int code, QProcess::ExitStatus status) {
                onFinished(process, code, status);
            });
    connect(process, &QProcess::readyRead, this, [this, process]() { onOutput(process); });

    qInfo().noquote().nospace() << objectName() << ": Starting '" << launch.tag << "' (run "
                                << run.id << ") for user " << owner;
    process->start(launch.program, launch.arguments, QIODevice::ReadOnly);
    return run.id;
}

void ProcessManager::onStarted(ServiceChildProcess *process)
{
    const int index = indexOf(process);
    if (index < 0)
        return;
    Run &run = m_runs[index];
    run.started = true;
    qInfo().noquote().nospace() << objectName() << ": Started '" << run.tag << "' (run " << run.id
                                << ", pid " << process->processId() << ")";
    emit statusLine(QStringLiteral("started:%1,0,%2\n").arg(run.id).arg(run.tag), run.owner);
    emit runStarted(run.id, process->processId());
    if (run.pendingSignal != 0)
        signalRun(run, run.pendingSignal);
}

void ProcessManager::signalRun(Run &run, int signalNumber)
{
    if (!run.started) {
        // Between the request to start and the start itself: remember the strongest ask.
        if (run.pendingSignal != SIGKILL)
            run.pendingSignal = signalNumber;
        return;
    }
    run.pendingSignal = 0;
    run.process->signalGroup(signalNumber);
    if (signalNumber == SIGTERM)
        run.stopTimer->start();
}

void ProcessManager::onErrorOccurred(ServiceChildProcess *process, QProcess::ProcessError error)
{
    const int index = indexOf(process);
    if (index < 0 || error != QProcess::FailedToStart)
        return;
    const Run run = m_runs.at(index);
    qWarning().noquote().nospace()
        << objectName() << ": Failed to start '" << run.tag << "' (run " << run.id << ")";
    emit statusLine(
        QStringLiteral("started:%1,%2,%3\n").arg(run.id).arg(statusFailedToStart).arg(run.tag),
        run.owner);
    release(index);
    emit runEnded(run.id, -1);
}

void ProcessManager::onFinished(ServiceChildProcess *process, int exitCode,
                                QProcess::ExitStatus status)
{
    const int index = indexOf(process);
    if (index < 0)
        return;
    onOutput(process);
    const Run run = m_runs.at(index);
    // After a signal Qt reports the signal number as the exit code.
    const int code = status == QProcess::CrashExit ? 128 + exitCode : exitCode;
    qInfo().noquote().nospace() << objectName() << ": Finished '" << run.tag << "' (run " << run.id
                                << ") with code " << code;
    emit statusLine(QStringLiteral("finished:%1,%2,%3\n").arg(run.id).arg(code).arg(run.tag),
                    run.owner);
    release(index);
    emit runEnded(run.id, code);
}

void ProcessManager::onOutput(ServiceChildProcess *process)
{
    const int index = indexOf(process);
    if (index < 0)
        return;
    const QString tag = m_runs.at(index).tag;
    while (process->canReadLine() ||
           (process->state() == QProcess::NotRunning && process->bytesAvailable() > 0)) {
        QString line = QString::fromUtf8(process->readLine(4096)).trimmed();
        if (line.isEmpty())
            continue;
        if (line.size() > maxOutputLineLength)
            line = line.left(maxOutputLineLength) + QStringLiteral("...");
        qInfo().noquote().nospace() << objectName() << ": [" << tag << "] " << line;
    }
}

void ProcessManager::release(int index)
{
    Run run = m_runs.takeAt(index);
    for (const QString &file : qAsConst(run.privateFiles))
        ::unlink(file.toLocal8Bit().constData());
    run.stopTimer->stop();
    run.process->disconnect(this);
    run.process->deleteLater();
}

int ProcessManager::signalRuns(const QString &tag, uid_t requester, int signalNumber,
                               const char *verb)
{
    int count = 0;
    for (Run &run : m_runs) {
        if (run.tag != tag || (requester != 0 && run.owner != requester))
            continue;
        qInfo().noquote().nospace() << objectName() << ": " << verb << " '" << tag << "' (run "
                                    << run.id << ") of user " << run.owner;
        signalRun(run, signalNumber);
        ++count;
    }
    return count;
}

int ProcessManager::stop(const QString &tag, uid_t requester)
{
    return signalRuns(tag, requester, SIGTERM, "Stopping");
}

int ProcessManager::kill(const QString &tag, uid_t requester)
{
    return signalRuns(tag, requester, SIGKILL, "Killing");
}

void ProcessManager::stopAll(int timeoutMs)
{
    if (m_runs.isEmpty())
        return;
    qInfo().noquote().nospace() << objectName() << ": Stopping all " << m_runs.size()
                                << " programs";
    for (const Run &run : qAsConst(m_runs))
        run.process->signalGroup(SIGTERM);
    QElapsedTimer timer;
    timer.start();
    while (!m_runs.isEmpty()) {
        ServiceChildProcess *process = m_runs.constFirst().process;
        const int left = int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
        if (!process->waitForFinished(left)) {
            process->signalGroup(SIGKILL);
            process->waitForFinished(1000);
        }
        const int index = indexOf(process);
        if (index >= 0) {
            // No finished signal came (or it was not delivered): report and release here.
            const Run run = m_runs.at(index);
            emit statusLine(
                QStringLiteral("finished:%1,%2,%3\n").arg(run.id).arg(128 + SIGKILL).arg(run.tag),
                run.owner);
            release(index);
            emit runEnded(run.id, 128 + SIGKILL);
        }
    }
}
