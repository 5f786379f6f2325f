/*
 * Drives the kill-switch tool through a ServiceProcess and keeps its state in two places:
 * m_activatedProtection in memory and the killswitch flag in StatusSettings. An enable records the
 * flag first and starts the tool only once the status writer has written it. A request counter
 * guards that wait, so a later disable or failure cancels the enable. A disable starts at once.
 * The tool's exit code and start errors come back through the slots and end in fail(), which sets
 * both flags depending on whether the failed run was an enable or a disable.
 */
#include "protection/KillSwitchController.h"

#include "base/Log.h"
#include "base/Utils.h"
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
    connect(m_serviceProcess, &ServiceProcess::error, this,
            &KillSwitchController::onKillSwitchProcessError);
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
    Log::info(this) << QStringLiteral(
                           "Activate protection, VPN internal IP '%1', VPN public IP: '%2', allow "
                           "local devices: '%3'")
                           .arg(internalIp, publicIp, Utils::boolString(allowLocalDevices));
    m_activatedProtection = true;
    // The rules may be in force only once the status file says so: a crash in between
    // would leave them to the next start with nothing telling it to lift them. The command
    // leaves when the flag is in the file (at once when it is there already); a disable
    // in the meantime cancels it.
    m_statusSettings.setKillswitchActivated(true);
    // The internal address is only logged. The tool gets the public address and, as its fifth
    // argument, "local" when local devices are allowed, else an empty string.
    const QStringList command{killSwitchFileNamePath(), QStringLiteral("enable"),
                              QStringLiteral("all"), publicIp,
                              allowLocalDevices ? QStringLiteral("local") : QString()};
    // The lambda keeps its own request number. If another enable, a disable or a failed run bumps
    // the counter before the file is written, the comparison fails and this enable never starts.
    const quint64 request = ++m_protectionRequest;
    m_statusSettings.whenWritten(this, [this, request, command] {
        if (request == m_protectionRequest)
            m_serviceProcess->start(command);
    });
}

void KillSwitchController::disableProtection(bool notify)
{
    Q_UNUSED(notify)
    Log::info(this) << "Disable protection";
    m_activatedProtection = false;
    ++m_protectionRequest;
    m_serviceProcess->start(disableArguments());
}

QStringList KillSwitchController::disableArguments()
{
    return {killSwitchFileNamePath(), QStringLiteral("disable"), QStringLiteral("all")};
}

bool KillSwitchController::disableRunEnded() const
{
    // Compares the process's last command with the disable command as ServiceProcess forms it.
    return m_serviceProcess->command() == ServiceProcess::startCommand(disableArguments());
}

void KillSwitchController::disableKillSwitchProtectionNoNotify()
{
    // The flag is cleared before the disable runs; if that run fails, fail() sets it again.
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
    // A set flag at start means an earlier run left protection on without undoing it, so the rules
    // are lifted now.
    if (!m_statusSettings.killswitchActivated())
        return;
    Log::warning(this) << "Detected wrong killswitch status";
    disableKillSwitchProtectionNoNotify();
}

void KillSwitchController::onKillSwitchProcessStarted()
{
    Log::info(this) << "Kill switch tool started";
}

void KillSwitchController::onKillSwitchProcessFinished(int exitCode)
{
    Log::info(this) << "Kill switch tool finished, exit code " << exitCode;
    if (exitCode != 0)
        fail(QStringLiteral("the kill switch tool failed with exit code %1").arg(exitCode));
}

void KillSwitchController::onKillSwitchProcessError(int status)
{
    fail(QStringLiteral("the service did not start the kill switch tool (status %1)").arg(status));
}

void KillSwitchController::fail(const QString &reason)
{
    Log::critical(this) << "Kill switch failed: " << reason;
    if (disableRunEnded()) {
        // The rules may still be in force: both flags say so again, so that the window can
        // lift them and the next start tries once more.
        Log::warning(this) << "The kill switch may still block traffic";
        m_activatedProtection = true;
        m_statusSettings.setKillswitchActivated(true);
    } else {
        m_activatedProtection = false;
        ++m_protectionRequest;
        m_statusSettings.setKillswitchActivated(false);
    }
    emit protectionFailed(tr("Kill switch error: %1").arg(reason));
}
