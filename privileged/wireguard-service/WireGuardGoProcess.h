// wireguard-go run as a child of wireguard-service: it gets SIGTERM when wireguard-service
// ends in any way, even killed, so that no tunnel interface outlives the program that
// set it up.
#pragma once

#include <QProcess>

class WireGuardGoProcess : public QProcess
{
    Q_OBJECT

public:
    explicit WireGuardGoProcess(QObject *parent = nullptr);

protected:
    void setupChildProcess() override;
};
