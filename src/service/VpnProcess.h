#pragma once

#include "service/ServiceProcess.h"

// The handle of a tunnel program run by the privileged service, with the commands that end
// it.
class VpnProcess : public ServiceProcess
{
    Q_OBJECT

public:
    explicit VpnProcess(const QString &tagName, QObject *parent = nullptr);

    // Asks the service to kill every program with this tag ("start: <kill TAG>"); no reply
    // is awaited and the state is left alone.
    void kill();

public slots:
    // Ignores its argument and sends "stop: <TAG>".
    void stop(const QString &command) override;
};
