/*
 * Builds file and folder paths from the application name and Qt's standard locations; most log
 * paths go through logDataPath() into "/var/log/<application name>".
 */
#include "base/AppPaths.h"

#include "base/Env.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString AppPaths::userAppDataLogDir()
{
    // Held in a static, so the first call fixes the value for the rest of the process.
    static const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return path;
}

QString AppPaths::programDataPath()
{
    return QStringLiteral("/var/log/%1").arg(Env::applicationName());
}

QString AppPaths::logDataPath()
{
    return programDataPath();
}

QString AppPaths::dnsDataFileNamePath()
{
    return QStringLiteral("%1/dns.dat").arg(logDataPath());
}

QString AppPaths::logBaseNameDataPath(const QString &baseName)
{
    // For example "vpn-service" gives "/var/log/<application name>/vpn-service.log".
    return logDataPath() + QLatin1Char('/') + baseName + QStringLiteral(".log");
}

QString AppPaths::configDirInProgramDataPath()
{
    return programDataPath() + QStringLiteral("/config");
}

QString AppPaths::logPropertyDataPath(int property)
{
    switch (property) {
    case Dns:
        return logBaseNameDataPath(QStringLiteral("dns"));
    case Installation:
        // This log sits beside the executable, and the post-install and post-uninstall logs sit in
        // the system temporary folder, not under programDataPath().
        return QCoreApplication::applicationDirPath() + QStringLiteral("/InstallationLog.txt");
    case VpnService:
        return logBaseNameDataPath(QStringLiteral("vpn-service"));
    case NetworkTool:
        return logBaseNameDataPath(QStringLiteral("network-tool"));
    case OpenVpnService:
        return logBaseNameDataPath(QStringLiteral("openvpn-service"));
    case PostInstall:
        return QDir::tempPath() + QStringLiteral("/vpnclient_post_install.log");
    case PostUninstall:
        return QDir::tempPath() + QStringLiteral("/vpnclient_post_uninstall.log");
    case WireGuardService:
        return programDataPath() + QStringLiteral("/wireguard-service.log");
    // Reserved values give an empty string, while a number outside the enum gives the text
    // "Unknown property" rather than a path.
    case Reserved8:
    case Reserved9:
    case Reserved10:
        return QString();
    default:
        return QStringLiteral("Unknown property");
    }
}
