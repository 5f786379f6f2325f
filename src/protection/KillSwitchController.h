#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class ServiceProcess;
class StatusSettings;

// Builds the kill-switch tool's command lines, sends them through the privileged service
// and remembers whether protection is active.
class KillSwitchController : public QObject
{
    Q_OBJECT

public:
    KillSwitchController(StatusSettings &statusSettings, QObject *parent = nullptr);
    ~KillSwitchController() override;

    void activateProtection(const QString &internalIp, const QString &publicIp,
                            bool allowLocalDevices);
    void disableProtection(bool notify);
    void disableKillSwitchProtectionNoNotify();
    void disableKillSwitch();
    void startupInitialization();
    bool activatedProtection() const { return m_activatedProtection; }

    static QString killSwitchFileNamePath();

signals:
    // The tool could not be started or ended with an error: protection is not active.
    void protectionFailed(const QString &error);

protected slots:
    void onKillSwitchProcessStarted();
    void onKillSwitchProcessFinished(int exitCode);
    void onKillSwitchProcessError(int status);

private:
    // A failed enable leaves no rules: both flags go. A failed disable may leave them in
    // force: both flags stay set.
    void fail(const QString &reason);
    static QStringList disableArguments();
    // The run that just ended was a disable.
    bool disableRunEnded() const;

    ServiceProcess *m_serviceProcess = nullptr;
    StatusSettings &m_statusSettings;
    bool m_activatedProtection = false;
    // Counts enable and disable requests: an enable still waiting for the status file
    // leaves only when nothing came after it.
    quint64 m_protectionRequest = 0;
};
