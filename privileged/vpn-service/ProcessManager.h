// Runs the programs the service agreed to start and reports on them with status lines:
//   started:RUN,STATUS,TAG   (STATUS 0: running; otherwise starting failed)
//   finished:RUN,CODE,TAG    (CODE: the exit code, 128 + signal number after a signal)
// RUN numbers the programs started since the service started.
#pragma once

#include "ProgramPolicy.h"

#include <QList>
#include <QObject>
#include <QProcess>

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

    static const int maxPrograms = 16;
    static const int stopTimeoutMs = 10000;

    explicit ProcessManager(QObject *parent = nullptr);
    ~ProcessManager() override;

    void start(const ProgramPolicy::Launch &launch);
    // Reports a start that was refused before anything ran.
    void reportRefused(const QString &tag, int status);
    // SIGTERM to every program with the tag; SIGKILL after stopTimeoutMs.
    void stop(const QString &tag);
    // SIGKILL to every program with the tag.
    void kill(const QString &tag);
    // Ends every program (SIGTERM, then SIGKILL after the timeout) and waits for them.
    void stopAll(int timeoutMs);
    int runningCount() const { return m_runs.size(); }

signals:
    void statusLine(const QString &line);

private:
    struct Run
    {
        int id;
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
    int indexOf(const ServiceChildProcess *process) const;

    QList<Run> m_runs;
    int m_nextId;
};
