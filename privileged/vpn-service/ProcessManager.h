// Runs the programs the service agreed to start and reports on them with status lines:
//   started:RUN,STATUS,TAG   (STATUS 0: running; otherwise starting failed)
//   finished:RUN,CODE,TAG    (CODE: the exit code, 128 + signal number after a signal)
// RUN numbers the programs started since the service started. Every program belongs to
// the user who asked for it: its lines are meant for that user only, and only that user
// (or root) may end it.
//
// For a tag it may keep one instance of the program started ahead and waiting for its
// command (ToolStandby). Until a run takes it, it belongs to the service alone: no line
// about it goes to any user, and nothing but the service can write its command. A run of
// the tag takes it when its program file is still the one it was started from; the
// checked arguments then go down its pipe, and its lines are those of any run. A new one
// is started when a run of the tag has ended.
#pragma once

#include "vpn-service/ProgramPolicy.h"

#include <QHash>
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
    // Keeps an instance of the program waiting for runs with the tag from now on.
    void keepStandby(const QString &tag, const QString &program);
    // The process id of the instance waiting for runs with the tag; 0 if none waits.
    qint64 standbyProcessId(const QString &tag) const;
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

    struct Standby
    {
        QString program;
        QByteArray fileIdentity; // of the program file when it was started
        ServiceChildProcess *process;
    };

    void watch(ServiceChildProcess *process);
    void startStandby(const QString &tag);
    // The waiting instance for the run, with the command written to it; null when none
    // fits (then the run starts the program itself).
    ServiceChildProcess *takeStandby(const ProgramPolicy::Launch &launch);
    void endStandbys();
    QString standbyTagOf(const ServiceChildProcess *process) const;
    static QByteArray fileIdentity(const QString &path);
    void onStarted(ServiceChildProcess *process);
    void onErrorOccurred(ServiceChildProcess *process, QProcess::ProcessError error);
    void onFinished(ServiceChildProcess *process, int exitCode, QProcess::ExitStatus status);
    void onOutput(ServiceChildProcess *process);
    void release(int index);
    void signalRun(Run &run, int signalNumber);
    int signalRuns(const QString &tag, uid_t requester, int signalNumber, const char *verb);
    int indexOf(const ServiceChildProcess *process) const;

    QList<Run> m_runs;
    QHash<QString, QString> m_standbyPrograms; // by tag
    QHash<QString, Standby> m_standbys;        // by tag
    int m_nextId;
};
