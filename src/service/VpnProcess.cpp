/*
 * Builds the tagged stop and kill commands that the privileged service receives for ending a
 * tunnel program.
 */
#include "service/VpnProcess.h"

VpnProcess::VpnProcess(const QString &tagName, QObject *parent) : ServiceProcess(tagName, parent)
{
    setOneRunAtATime(false);
}

void VpnProcess::kill()
{
    sendCommand(QStringLiteral("start: <kill %1>").arg(tagName()));
}

void VpnProcess::stop(const QString &command)
{
    Q_UNUSED(command)
    ServiceProcess::stop(QStringLiteral("stop: <%1>").arg(tagName()));
}
