/*
 * Keeps a list of runs, each tying a ServiceChildProcess to its owner, tag, stop timer and private
 * files, and a table of waiting standby instances by tag. start either takes a fitting standby,
 * after takeStandby has written the encoded arguments into its pipe, or launches the program
 * itself. Either way the process's signals reach onStarted, onErrorOccurred, onFinished and
 * onOutput, which look the process up first among the runs and then among the standbys. A run
 * leaves the list only through release, which deletes its private files and schedules the process
 * for deletion. Signals asked for before a run has started wait in pendingSignal until onStarted.
 */
#include "vpn-service/ProcessManager.h"

#include "common/ObjectLog.h"
#include "common/SecurePath.h"
#include "common/ToolStandby.h"
#include "vpn-service/ServiceChildProcess.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Longer lines are cut to this many characters plus "..." before logging.
const int maxOutputLineLength = 400;
}

ProcessManager::ProcessManager(QObject *parent) : QObject(parent), m_nextId(1)
{
    setObjectName(QStringLiteral("ProcessManager"));
}

ProcessManager::~ProcessManager()
{
    // Standbys are killed at once; runs get SIGTERM, then SIGKILL once the shared 3000 ms are
    // spent.
    stopAll(3000);
}

int ProcessManager::indexOf(const ServiceChildProcess *process) const
{
    // Linear search by pointer. The handlers take -1 as the cue to look among the standbys
    // instead.
    for (int i = 0; i < m_runs.size(); ++i) {
        if (m_runs.at(i).process == process)
            return i;
    }
    return -1;
}

QString ProcessManager::refusedLine(const QString &tag, int status)
{
    // Run number 0 marks a start that got no run. For example, refusedLine("dns", statusRefused)
    // gives "started:0,1,dns\n".
    return QStringLiteral("started:0,%1,%2\n").arg(status).arg(tag);
}

int ProcessManager::countedRuns(uid_t owner) const
{
    // Only runs made with counted true are counted here, whether or not their program has started
    // yet.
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

void ProcessManager::watch(ServiceChildProcess *process)
{
    // Each lambda captures the process, so the handler knows which child spoke. This manager is
    // the context object, and release and the standby paths cut these connections with
    // disconnect(this) before deletion.
    connect(process, &QProcess::started, this, [this, process]() { onStarted(process); });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) { onErrorOccurred(process, error); });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int code, QProcess::ExitStatus status) {
                onFinished(process, code, status);
            });
    connect(process, &QProcess::readyRead, this, [this, process]() { onOutput(process); });
}

int ProcessManager::start(const ProgramPolicy::Launch &launch, uid_t owner, bool counted)
{
    // A fitting standby has already received its command; otherwise a new child is made with this
    // manager as its parent.
    ServiceChildProcess *waiting = takeStandby(launch);
    auto *process = waiting ? waiting : new ServiceChildProcess(this);
    // The timer is a child of the process and goes with it. It is started only by signalRun after
    // a SIGTERM.
    auto *stopTimer = new QTimer(process);
    stopTimer->setSingleShot(true);
    stopTimer->setInterval(stopTimeoutMs);
    // Ids grow from 1 and are not reused by this manager. started stays false and pendingSignal 0
    // until onStarted.
    Run run{m_nextId++,          owner, counted, launch.tag, process, stopTimer,
            launch.privateFiles, false, 0};
    m_runs.append(run);

    // The kill reaches the whole process group. The process is the context, so this connection
    // ends when the process is deleted.
    connect(stopTimer, &QTimer::timeout, process, [this, process]() {
        ObjectLog::warning(this) << "Program did not stop, killing it";
        process->signalGroup(SIGKILL);
    });
    // The standby's own started signal fired long ago, so onStarted is called directly. That marks
    // the run started and emits its started line; its signals were connected when startStandby
    // called watch.
    if (waiting) {
        ObjectLog::info(this) << "Handing '" << launch.tag << "' (run " << run.id << ") for user "
                              << owner << " to the instance waiting for it";
        onStarted(process);
        return run.id;
    }
    watch(process);
    ObjectLog::info(this) << "Starting '" << launch.tag << "' (run " << run.id << ") for user "
                          << owner;
    // ReadOnly leaves the program's stdin unwritten; output arrives through readyRead in onOutput.
    process->start(launch.program, launch.arguments, QIODevice::ReadOnly);
    return run.id;
}

void ProcessManager::keepStandby(const QString &tag, const QString &program)
{
    // The program is recorded even if startStandby then refuses it, so onFinished tries again
    // after each run of the tag.
    m_standbyPrograms.insert(tag, program);
    if (!m_standbys.contains(tag))
        startStandby(tag);
}

qint64 ProcessManager::standbyProcessId(const QString &tag) const
{
    const auto it = m_standbys.constFind(tag);
    // Only an instance waiting now counts; a standby handed to a run has already left m_standbys.
    return it == m_standbys.constEnd() ? 0 : it.value().process->processId();
}

QByteArray ProcessManager::fileIdentity(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    // Device, inode, size, and the modification and status-change times with nanoseconds.
    // Replacing, rewriting or changing the file therefore changes this text. An empty result means
    // stat failed.
    return QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino)) +
           ' ' + QByteArray::number(qint64(st.st_size)) + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_ctim.tv_nsec));
}

void ProcessManager::startStandby(const QString &tag)
{
    const QString program = m_standbyPrograms.value(tag);
    QString error;
    const QByteArray identity = fileIdentity(program);
    // On either refusal no standby waits, and runs of the tag start the program themselves.
    if (identity.isEmpty() || !SecurePath::isTrustedExecutable(program, &error)) {
        ObjectLog::info(this) << "No instance of '" << tag
                              << "' waits: " << (error.isEmpty() ? program : error);
        return;
    }
    auto *process = new ServiceChildProcess(this);
    process->setStartedAhead(true);
    // Registered before start, so the started or failed signal can be matched through
    // standbyTagOf.
    m_standbys.insert(tag, Standby{program, identity, process});
    watch(process);
    // ReadWrite keeps stdin open, because takeStandby writes the command there later.
    process->start(program, ToolStandby::arguments(), QIODevice::ReadWrite);
}

ServiceChildProcess *ProcessManager::takeStandby(const ProgramPolicy::Launch &launch)
{
    const auto it = m_standbys.find(launch.tag);
    // A standby that is still starting or has ended is not used. It stays in place, and the run
    // starts its own process.
    if (it == m_standbys.end() || it.value().process->state() != QProcess::Running)
        return nullptr;
    // A different path, or a program file changed since the standby started, makes the standby
    // unusable.
    if (it.value().program != launch.program ||
        it.value().fileIdentity != fileIdentity(launch.program)) {
        // It has not acted yet: ended at once; a new one starts when this run has ended.
        ObjectLog::info(this) << "The instance of '" << launch.tag
                              << "' started from an earlier program file is ended";
        ServiceChildProcess *outdated = it.value().process;
        m_standbys.erase(it);
        // Disconnected first so that none of the handlers sees its end. It is deleted only once
        // its finished signal arrives.
        outdated->disconnect(this);
        outdated->signalGroup(SIGKILL);
        connect(outdated, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), outdated,
                &QObject::deleteLater);
        // The tag now has no standby until this run ends and onFinished starts a new one.
        return nullptr;
    }
    QByteArray command;
    // When the arguments cannot be encoded, the standby keeps waiting and the run starts the
    // program itself.
    if (!ToolStandby::encode(launch.arguments, &command))
        return nullptr;
    ServiceChildProcess *process = it.value().process;
    m_standbys.erase(it);
    process->runAtNormalPriority();
    process->write(command);
    // Into the pipe now rather than on the next turn of the event loop (it fits: the
    // command is far smaller than a pipe's buffer).
    process->waitForBytesWritten(1000);
    // Closing the write channel gives the waiting program end of input after the command.
    process->closeWriteChannel();
    return process;
}

QString ProcessManager::standbyTagOf(const ServiceChildProcess *process) const
{
    // An empty result tells the handlers the process is neither a run nor a standby.
    for (auto it = m_standbys.constBegin(); it != m_standbys.constEnd(); ++it) {
        if (it.value().process == process)
            return it.key();
    }
    return QString();
}

void ProcessManager::endStandbys()
{
    // They have not acted yet: ending them at once changes nothing on the machine.
    const QList<Standby> standbys = m_standbys.values();
    // The hash is copied out and cleared first, so the loop does not depend on it while the
    // processes end.
    m_standbys.clear();
    for (const Standby &standby : standbys) {
        standby.process->disconnect(this);
        standby.process->signalGroup(SIGKILL);
        // Waits up to one second for each standby, so this call can block that long per tag.
        standby.process->waitForFinished(1000);
        standby.process->deleteLater();
    }
}

void ProcessManager::onStarted(ServiceChildProcess *process)
{
    const int index = indexOf(process);
    // A standby's start is only logged; no line goes to any user.
    if (index < 0) {
        const QString tag = standbyTagOf(process);
        if (!tag.isEmpty())
            ObjectLog::info(this) << "An instance of '" << tag << "' waits (pid "
                                  << process->processId() << ")";
        return;
    }
    Run &run = m_runs[index];
    // Once started is true, signalRun sends signals directly instead of storing them.
    run.started = true;
    ObjectLog::info(this) << "Started '" << run.tag << "' (run " << run.id << ", pid "
                          << process->processId() << ")";
    emit statusLine(QStringLiteral("started:%1,0,%2\n").arg(run.id).arg(run.tag), run.owner);
    emit runStarted(run.id, process->processId());
    // A stop or kill asked for during the start is sent now; a SIGTERM also arms the stop timer
    // here.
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
    // Only SIGTERM arms the timer; it fires once after stopTimeoutMs, and release stops it if the
    // run ends first.
    if (signalNumber == SIGTERM)
        run.stopTimer->start();
}

void ProcessManager::onErrorOccurred(ServiceChildProcess *process, QProcess::ProcessError error)
{
    // Qt sends no finished signal after FailedToStart, so only that error ends a run here. Other
    // errors are left to onFinished.
    if (error != QProcess::FailedToStart)
        return;
    const int index = indexOf(process);
    if (index < 0) {
        const QString tag = standbyTagOf(process);
        if (!tag.isEmpty()) {
            ObjectLog::warning(this) << "Failed to start an instance of '" << tag << "'";
            m_standbys.remove(tag);
            process->disconnect(this);
            process->deleteLater();
        }
        return;
    }
    // A copy, because release removes the entry from m_runs.
    const Run run = m_runs.at(index);
    ObjectLog::warning(this) << "Failed to start '" << run.tag << "' (run " << run.id << ")";
    // For example, run 4 of dns gives "started:4,2,dns\n".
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
    if (index < 0) {
        const QString tag = standbyTagOf(process);
        if (tag.isEmpty())
            return;
        // Replaced when the next run of the tag has ended.
        onOutput(process);
        ObjectLog::warning(this) << "The instance of '" << tag << "' waiting for its command ended";
        m_standbys.remove(tag);
        process->disconnect(this);
        process->deleteLater();
        return;
    }
    // Drained before release, because after it indexOf no longer finds the run and the output
    // would go unlogged.
    onOutput(process);
    const Run run = m_runs.at(index);
    // After a signal Qt reports the signal number as the exit code.
    const int code = status == QProcess::CrashExit ? 128 + exitCode : exitCode;
    ObjectLog::info(this) << "Finished '" << run.tag << "' (run " << run.id << ") with code "
                          << code;
    // For example, a run ended by SIGTERM (15) reports 143, and one ended by SIGKILL reports 137.
    emit statusLine(QStringLiteral("finished:%1,%2,%3\n").arg(run.id).arg(code).arg(run.tag),
                    run.owner);
    release(index);
    // The next run of the tag finds an instance waiting again; started only now, so that
    // it does not compete with the run for the processor.
    if (m_standbyPrograms.contains(run.tag) && !m_standbys.contains(run.tag))
        startStandby(run.tag);
    // Emitted last, after the run is gone and the new standby, if any, is started.
    emit runEnded(run.id, code);
}

void ProcessManager::onOutput(ServiceChildProcess *process)
{
    const int index = indexOf(process);
    const QString tag = index >= 0 ? m_runs.at(index).tag : standbyTagOf(process);
    if (tag.isEmpty())
        return;
    // While the process runs, only whole lines are read. Once it has stopped, a last unterminated
    // piece is read too.
    while (process->canReadLine() ||
           (process->state() == QProcess::NotRunning && process->bytesAvailable() > 0)) {
        // Each read is capped at 4096 bytes, so a longer line is logged in several pieces.
        QString line = QString::fromUtf8(process->readLine(4096)).trimmed();
        // Blank lines were still consumed by readLine, so the loop moves on.
        if (line.isEmpty())
            continue;
        if (line.size() > maxOutputLineLength)
            line = line.left(maxOutputLineLength) + QStringLiteral("...");
        ObjectLog::info(this) << "[" << tag << "] " << line;
    }
}

void ProcessManager::release(int index)
{
    Run run = m_runs.takeAt(index);
    // Unlink failures are ignored. The copies are removed whether or not the program ever ran.
    for (const QString &file : qAsConst(run.privateFiles))
        ::unlink(file.toLocal8Bit().constData());
    run.stopTimer->stop();
    // Disconnected before deleteLater, so a late signal cannot reach a handler for a run that is
    // gone.
    run.process->disconnect(this);
    run.process->deleteLater();
}

int ProcessManager::signalRuns(const QString &tag, uid_t requester, int signalNumber,
                               const char *verb)
{
    int count = 0;
    for (Run &run : m_runs) {
        // Requester 0 reaches every owner's runs of the tag; any other user reaches only their
        // own. The result is 0 when none matches.
        if (run.tag != tag || (requester != 0 && run.owner != requester))
            continue;
        ObjectLog::info(this) << verb << " '" << tag << "' (run " << run.id << ") of user "
                              << run.owner;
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
    // Cleared first so that onFinished starts no new standby while runs are being ended.
    m_standbyPrograms.clear();
    endStandbys();
    if (m_runs.isEmpty())
        return;
    ObjectLog::info(this) << "Stopping all " << m_runs.size() << " programs";
    // All get SIGTERM at once, so they end in parallel within the one deadline.
    for (const Run &run : qAsConst(m_runs))
        run.process->signalGroup(SIGTERM);
    QElapsedTimer timer;
    timer.start();
    while (!m_runs.isEmpty()) {
        ServiceChildProcess *process = m_runs.constFirst().process;
        // One deadline for all. For example, with 3000 ms and a first run that takes 2500 ms, the
        // next gets 500 ms; after that each remaining run gets 0 ms, then SIGKILL and up to a
        // second.
        const int left = int(qMax<qint64>(0, timeoutMs - timer.elapsed()));
        if (!process->waitForFinished(left)) {
            process->signalGroup(SIGKILL);
            process->waitForFinished(1000);
        }
        // waitForFinished emits finished synchronously when the process ends, so onFinished has
        // normally released the run already; this lookup tells whether it has.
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
