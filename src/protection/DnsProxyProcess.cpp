/*
 * Finds the proxy program in its own bin folder under the application directory and asks whether a
 * process with that path runs.
 */
#include "protection/DnsProxyProcess.h"

#include "base/Utils.h"

#include <QCoreApplication>
#include <QDebug>

QString DnsProxyProcess::execPath()
{
    const QString name = QStringLiteral("dnscrypt-proxy");
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/%1/bin/%2").arg(name, Utils::platformExecutable(name, false));
}

bool DnsProxyProcess::isRunning()
{
    return Utils::processIsRunning(execPath());
}
