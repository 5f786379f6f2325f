#include "protection/KillSwitchController.h"

#include "app/base/Utils.h"
#include "protection/StatusSettings.h"
#include "service/ServiceProcess.h"

#include <QCoreApplication>
#include <QDebug>

KillSwitchController::KillSwitchController(StatusSettings &statusSettings, QObject *parent)
    : QObject(parent), m_serviceProcess(new ServiceProcess(QStringLiteral("killswitch"))),
      m_statusSettings(statusSettings)
{
    setObjectName(QStringLiteral("KillSwitchController"));
    connect(m_serviceProcess, &ServiceProcess::started, this,
            &KillSwitchController::onKillSwitchProcessStarted);
    connect(m_serviceProcess, &ServiceProcess::finished, this,
            &KillSwitchController::onKillSwitchProcessFinished);
}

KillSwitchController::~KillSwitchController()
{
    delete m_serviceProcess;
}

QString KillSwitchController::killSwitchFileNamePath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           Utils::platformExecutable(QStringLiteral("killswitch"), false);
}

void KillSwitchController::activateProtection(const QString &internalIp, const QString &publicIp,
                                              bool allowLocalDevices)
{
    qInfo().noquote().nospace()
        << objectName() << ": "
        << QStringLiteral("Activate protection, VPN internal IP '%1', VPN public IP: '%2', allow "
                          "local devices: '%3'")
               .arg(internalIp, publicIp, Utils::boolString(allowLocalDevices));
    m_serviceProcess->start(QStringList{killSwitchFileNamePath(), QStringLiteral("enable"),
                                        QStringLiteral("all"), publicIp,
                                        allowLocalDevices ? QStringLiteral("local") : QString()});
    m_activatedProtection = true;
}

void KillSwitchController::disableProtection(bool notify)
{
    Q_UNUSED(notify)
    qInfo().noquote().nospace() << objectName() << ": Disable protection";
    m_activatedProtection = false;
    m_serviceProcess->start(
        QStringList{killSwitchFileNamePath(), QStringLiteral("disable"), QStringLiteral("all")});
}

void KillSwitchController::disableKillSwitchProtectionNoNotify()
{
    m_statusSettings.setKillswitchActivated(false);
    disableProtection(false);
}

void KillSwitchController::disableKillSwitch()
{
    if (m_activatedProtection)
        disableKillSwitchProtectionNoNotify();
}

void KillSwitchController::startupInitialization()
{
    if (!m_statusSettings.killswitchActivated())
        return;
    qWarning().noquote().nospace() << objectName() << ": Detected wrong killswitch status";
    disableKillSwitchProtectionNoNotify();
}

void KillSwitchController::onKillSwitchProcessStarted()
{
    qInfo().noquote().nospace() << objectName() << ": Kill switch tool started";
}

void KillSwitchController::onKillSwitchProcessFinished(int exitCode)
{
    qInfo().noquote().nospace() << objectName() << ": Kill switch tool finished, exit code "
                                << exitCode;
}
