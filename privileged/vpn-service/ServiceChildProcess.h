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

protected:
    void setupChildProcess() override;
};
