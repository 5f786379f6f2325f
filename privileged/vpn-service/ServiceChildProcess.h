// A program run by the service: started in a session of its own, so that stopping it
// reaches every process it started; with a minimal environment and no standard input.
#pragma once

#include <QProcess>

class ServiceChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit ServiceChildProcess(QObject *parent = nullptr);

    // Sends the signal to the program's whole process group.
    void signalGroup(int signalNumber);

    // A program started ahead of its command runs at the lowest priority until it gets one,
    // so that its start-up never competes with the programs at work.
    void setStartedAhead(bool ahead) { m_startedAhead = ahead; }
    // Back to the normal priority, once its command is handed over.
    void runAtNormalPriority();

protected:
    void setupChildProcess() override;

private:
    bool m_startedAhead = false;
};
