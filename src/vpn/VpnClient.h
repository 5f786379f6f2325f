#pragma once

#include "records/ConnectionData.h"
#include "records/ConnectionState.h"
#include "records/ConnectionStatistics.h"
#include "records/DnsSettings.h"
#include "service/VpnProcess.h"
#include "vpn/TcpServer.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QTemporaryFile;

// Base of the tunnel clients: connection record, traffic counters, the temporary
// configuration file made from a resource template, the tunnel program run by the
// privileged service, the local management server, the connection state and the
// watchdog that gives up an attempt that hangs.
//
// The watchdog (for clients with transition lines) measures the time since the state
// last changed to Connecting, or to Reconnecting while the tunnel program runs: lines the
// program keeps sending meanwhile (a write error every few seconds on a dead network) do
// not hold it off. Any other state stops it.
class VpnClient : public QObject
{
    Q_OBJECT

public:
    VpnClient(const QString &executableBaseName, unsigned int initialManagementPort,
              QObject *parent = nullptr);
    ~VpnClient() override;

    // The error text of a tunnel program that ended without being asked to.
    static QString crashExitError() { return QStringLiteral("CrashExit"); }
    // How long a tunnel program may take to end after it was asked to before the service
    // is told to kill it.
    static constexpr int stopKillMs = 5000;

    virtual bool start() = 0;
    virtual bool stop() = 0;
    virtual bool supportsKillSwitch() const;
    virtual ConnectionData connectionData() const;
    virtual void setConnectionData(const ConnectionData &connectionData);
    virtual bool updateConfigFile();
    virtual void updateConfigOptions(QString &config);
    virtual QString configFilePath() const;
    virtual QString execPath() const = 0;
    virtual QString resourceFileName() const = 0;
    virtual QStringList transitionLines() const = 0;
    virtual bool sendTermSignal();
    virtual void killVpnProcess();

    NetworkProtocol::Value networkProtocol() const;
    ConnectionState::Id connectionStateId() const;
    void setConnectionState(ConnectionState::Id id, const QString &text, bool critical);
    void setConnectionStatistics(const ConnectionStatistics &statistics);
    ConnectionStatistics connectionStatistics() const;
    bool vpnProcessIsRunning() const;
    // The service was asked to run the tunnel program and has not reported its end.
    bool programMayRun() const;
    QString executableBaseName() const;
    QString managementHost() const;
    unsigned int initialManagementPort() const;
    unsigned int managementPort() const;
    bool startManagementServer();
    void disconnectFromManagementInterface();
    bool handleTransitionLines(const QString &line);
    void startTransitionLineTimer();
    void stopTransitionLineTimer();
    bool transitionLineTimerIsActive() const;
    void setTransitionLineTimeout(int milliseconds);
    bool stopKillTimerIsActive() const;
    void setStopKillTimeout(int milliseconds);

    static void replaceOptions(const QStringList &options, QString &config);
    static QString networkToolFileNamePath();
    void startIpv6SupportService();

signals:
    void assignedInternalIp(QString ip);
    void byteCountChanged(qulonglong received, qulonglong sent);
    void connectionStateChanged(ConnectionState::Id connectionStateId, QString additionalData,
                                bool critical, QString errorDescription);
    void dnsServerAddressesPushed(DnsSettings m_dnsVpnSettingsIpv4,
                                  DnsSettings m_dnsVpnSettingsIpv6);

public slots:
    void onTransitionLineTimerTimeout();
    void onStopKillTimerTimeout();

protected:
    // Asks the running tunnel program to end through the management connection; without
    // that connection, or when it still runs stopKillMs later, the service kills it. Never
    // waits.
    void endVpnProcess();
    // The state after a stop: Disconnecting while the program may still run (its end brings
    // Disconnected), Disconnected at once when nothing runs. An Error stays until then.
    void reportStop();
    void deleteConfigFile();
    // The tunnel program ended: Disconnected (with "CrashExit" for an exit code other than
    // 0), then Reconnecting when the user did not ask for the end and reconnection is on.
    void programFinished(int exitCode);
    // Why the client cannot start, reported as the Error state and logged: no server
    // address (emptyServerText), or its program missing (named by programLabel and the
    // program's file name). Empty when it can start.
    QString refuseStart(const QString &emptyServerText, const QString &programLabel);

    QString m_executableBaseName;
    ConnectionData m_connectionData;
    ConnectionStatistics m_connectionStatistics;
    std::unique_ptr<QTemporaryFile> m_configFile;
    TcpServer m_tcpServer;
    VpnProcess m_vpnProcess;
    bool m_destroying = false;
    bool m_stopRequested = false;
    QString m_lastError;
    QString m_managementHost = QStringLiteral("127.0.0.1");
    unsigned int m_initialManagementPort = 0;
    ConnectionState::Id m_connectionStateId = ConnectionState::Disconnected;
    QTimer m_transitionLineTimer;
    unsigned int m_managementPort = 0;
    QTimer m_stopKillTimer;
};
