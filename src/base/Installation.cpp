/*
 * Decides once, at construction, whether the client can run, keeping the text of the first failed
 * check. The checks run in order: a system tray, then every required file present and executable
 * in the application folder, then the system programs. The static helpers also work on their own:
 * missingFiles() takes the folder, and missingPackages() takes the test for a program, which
 * check() answers with LinuxSystemUtils::executableExists.
 */
#include "base/Installation.h"

#include "base/LinuxSystemUtils.h"
#include "base/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QtDebug>

Installation::Installation(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Installation"));
    check();
}

QString Installation::howToInstallLinuxWireGuardPackages(const QStringList &packages)
{
    if (packages.isEmpty())
        return QString();
    return QStringLiteral(" Please install %1. For example, via 'sudo apt-get install %2'")
        .arg(packages.size() == 1 ? QStringLiteral("this package")
                                  : QStringLiteral("these packages"),
             packages.join(QLatin1Char(' ')));
}

QMap<QString, QString> Installation::requiredPrograms()
{
    // pgrep tells whether vpn-service and the tunnel programs run (Utils::processIsRunning).
    return {{QStringLiteral("pgrep"), QStringLiteral("procps")}};
}

QStringList Installation::requiredFiles()
{
    // Paths are relative to the application folder, and missingFiles() joins each one to it with a
    // '/'.
    return {QStringLiteral("vpn-service"),
            QStringLiteral("killswitch"),
            QStringLiteral("dns"),
            QStringLiteral("openvpn/bin/openvpn"),
            QStringLiteral("stunnel/bin/stunnel"),
            QStringLiteral("wireguard/bin/wireguard-service")};
}

QStringList Installation::missingFiles(const QString &applicationDir)
{
    QStringList missing;
    for (const QString &file : requiredFiles()) {
        const QFileInfo info(applicationDir + QLatin1Char('/') + file);
        // A directory or a file without execute permission counts as missing, just like an absent
        // one; an absent stunnel, for example, gives ["stunnel/bin/stunnel"].
        if (!info.isFile() || !info.isExecutable())
            missing.append(file);
    }
    return missing;
}

QStringList Installation::missingPackages(const std::function<bool(const QString &)> &exists)
{
    QStringList missing;
    const QMap<QString, QString> programs = requiredPrograms();
    for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
        if (!exists(it.key()))
            missing.append(it.value());
    }
    return missing;
}

QString Installation::missingPackagesError(const QStringList &packages)
{
    if (packages.isEmpty())
        return QString();
    // With pgrep absent this gives "Some packages are missing, please install. Please install this
    // package. For example, via 'sudo apt-get install procps'".
    return QObject::tr("Some packages are missing, please install.") +
           howToInstallLinuxWireGuardPackages(packages);
}

void Installation::check()
{
    // Cleared first, so a run that passes leaves isValid() true; each failure returns before the
    // later checks run.
    m_lastError.clear();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        m_lastError = tr("Couldn't detect any system tray on this system.");
        return;
    }
    const QStringList missing = missingFiles(QCoreApplication::applicationDirPath());
    if (!missing.isEmpty()) {
        // The missing file names go only to the log; the user sees the general message set below.
        Log::warning(this) << "Missing in the application folder: "
                           << missing.join(QStringLiteral(", "));
        m_lastError = tr("Your installation is corrupted.");
        return;
    }
    m_lastError = missingPackagesError(missingPackages(
        [](const QString &name) { return LinuxSystemUtils::executableExists(name); }));
}
