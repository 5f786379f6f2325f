// Runs the programs the service agreed to start and reports on them with status lines:
//   started:RUN,STATUS,TAG   (STATUS 0: running; otherwise starting failed)
//   finished:RUN,CODE,TAG    (CODE: the exit code, 128 + signal number after a signal)
// RUN numbers the programs started since the service started. Every program belongs to
// the user who asked for it: its lines are meant for that user only, and only that user
// (or root) may end it.
#pragma once

#include "ProgramPolicy.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <sys/types.h>

class ServiceChildProcess;
class QTimer;

class ProcessManager : public QObject
{
    Q_OBJECT
public:
    // Statuses of a started line when nothing could be started.
    static const int statusRefused = 1;
    static const int statusFailedToStart = 2;
    static const int statusTooManyPrograms = 3;

    static const int stopTimeoutMs = 10000;

    explicit ProcessManager(QObject *parent = nullptr);
    ~ProcessManager() override;

    // Starts the program for the user and returns the run number. counted: whether the
    // run takes a program slot (false for runs that lift protection, which must never wait
    // for a slot).
    int start(const ProgramPolicy::Launch &launch, uid_t owner, bool counted);
    // The started line of a start that was refused before anything ran.
    static QString refusedLine(const QString &tag, int status);
    // SIGTERM to every program with the tag that belongs to the user (root: to every
    // one); SIGKILL after stopTimeoutMs. Returns how many programs it reached.
    int stop(const QString &tag, uid_t requester);
    // SIGKILL to every program with the tag that belongs to the user (root: every one).
    int kill(const QString &tag, uid_t requester);
    // Ends every program (SIGTERM, then SIGKILL after the timeout) and waits for them.
    void stopAll(int timeoutMs);
    int runningCount() const { return m_runs.size(); }
    // Runs that take a program slot: of that user, and of all users.
    int countedRuns(uid_t owner) const;
    int countedRuns() const;

signals:
    // A status line for the user who owns the program.
    void statusLine(const QString &line, uid_t owner);
    // The run's program has started as that process.
    void runStarted(int id, qint64 pid);
    // The run has ended: its exit code (as in the finished line), or -1 when it could not
    // be started.
    void runEnded(int id, int code);

private:
    struct Run
    {
        int id;
        uid_t owner;
        bool counted;
        QString tag;
        ServiceChildProcess *process;
        QTimer *stopTimer;
        QStringList privateFiles;
        bool started;
        int pendingSignal; // asked for before the program had started; sent once it has
    };

    void onStarted(ServiceChildProcess *process);
    void onErrorOccurred(ServiceChildProcess *process, QProcess::ProcessError error);
    void onFinished(ServiceChildProcess *process, int exitCode, QProcess::ExitStatus status);
    void onOutput(ServiceChildProcess *process);
    void release(int index);
    void signalRun(Run &run, int signalNumber);
    int signalRuns(const QString &tag, uid_t requester, int signalNumber, const char *verb);
    int indexOf(const ServiceChildProcess *process) const;

    QList<Run> m_runs;
    int m_nextId;
};
