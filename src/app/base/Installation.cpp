/*
 * Decides once, at construction, whether the desktop and the installation can run the client, and
 * keeps the error text of the first check that fails. check() asks in turn for a system tray, for
 * the maintenance tool beside the program and for the required system programs. The static helpers
 * turn missing programs into package names and package names into a message. isValid() is simply
 * an empty lastError().
 */
#include "app/base/Installation.h"

#include "app/base/LinuxSystemUtils.h"
#include "app/base/Utils.h"

#include <QFileInfo>
#include <QSystemTrayIcon>

Installation::Installation(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Installation"));
    check();
}

QString Installation::howToInstallLinuxWireGuardPackages(const QStringList &packages)
{
    // The leading space lets this sentence follow another directly, as in missingPackagesError():
    // ["net-tools"] gives " Please install this package. For example, via 'sudo apt-get install
    // net-tools'".
    if (packages.isEmpty())
        return QString();
    return QStringLiteral(" Please install %1. For example, via 'sudo apt-get install %2'")
        .arg(packages.size() == 1 ? QStringLiteral("this package")
                                  : QStringLiteral("these packages"),
             packages.join(QLatin1Char(' ')));
}

QMap<QString, QString> Installation::requiredPrograms()
{
    return {{QStringLiteral("ifconfig"), QStringLiteral("net-tools")},
            {QStringLiteral("resolvconf"), QStringLiteral("resolvconf")}};
}

QStringList Installation::missingPackages(const std::function<bool(const QString &)> &exists)
{
    QStringList missing;
    const QMap<QString, QString> programs = requiredPrograms();
    for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
        // QMap walks its keys in order, so with both programs absent the result is ["net-tools",
        // "resolvconf"].
        if (!exists(it.key()))
            missing.append(it.value());
    }
    return missing;
}

QString Installation::missingPackagesError(const QStringList &packages)
{
    if (packages.isEmpty())
        return QString();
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
    if (!QFileInfo::exists(Utils::platformExecutable(QStringLiteral("maintenancetool"), true))) {
        m_lastError = tr("Your installation is corrupted.");
        return;
    }
    m_lastError = missingPackagesError(missingPackages(
        [](const QString &name) { return LinuxSystemUtils::executableExists(name); }));
}
