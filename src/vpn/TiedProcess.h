// A program the client runs for the tunnel (stunnel) that must not outlive the client: it
// gets SIGTERM when the client ends in any way, even killed, so that a crashed client
// leaves no tunnel program behind that nobody will ever stop.
#pragma once

#include <QProcess>

class TiedProcess : public QProcess
{
    Q_OBJECT

public:
    explicit TiedProcess(QObject *parent = nullptr);

protected:
    void setupChildProcess() override;
};
