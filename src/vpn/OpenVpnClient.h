#pragma once

#include "vpn/Stunnel.h"
#include "vpn/VpnClient.h"

#include <QTimer>

// OpenVPN over UDP, TCP and Stealth: writes the configuration from the built-in
// template, has the privileged service run openvpn, and conducts the management
// dialogue (state and log reports, credentials, pushed options, byte counts).
class OpenVpnClient : public VpnClient
{
    Q_OBJECT

public:
    explicit OpenVpnClient(QObject *parent = nullptr, unsigned int initialManagementPort = 61973);
    ~OpenVpnClient() override;

    bool start() override;
    bool stop() override;
    void updateConfigOptions(QString &config) override;
    QString execPath() const override;
    QString resourceFileName() const override;
    QStringList transitionLines() const override;

    QString lastError() const;
    QString assignedInternalIpAddress() const;
    static QString openVpnProtocolToString(int protocol, bool lowerCase);
    static QString escapePassword(const QString &password);
    // Fits on one management line (no line break, no NUL).
    static bool isManagementArgument(const QString &text);
    static QString openVpnLogFilePath();
    // One line of the management connection, simplified, that is no watchdog marker:
    // answers prompts, takes pushed options, the assigned address, states and counters.
    void handleManagementLine(const QString &line);

public slots:
    void onOpenVpnProcessFinished(int exitCode);
    void onOpenVpnProcessStarted();
    void onReadyReadDataFromManagementInterface();
    void onStunnelStarted(bool success);
    // The TLS tunnel of Stealth could not start, or ended while it was in use.
    void onStunnelFailed(const QString &reason);
    void openVpnStateSigTermHandlerTimerEvent();

private:
    void startUp();
    // Asks the programs of the attempt to end, without a state report.
    void endPrograms();
    bool parsePushReply(const QString &line);
    bool parseAssignIpLine(const QString &line);
    void sendLine(const QByteArray &line, const QString &logText);

    const QString m_sigTermStateMarker = QStringLiteral("EXITING,SIGTERM");
    QString m_assignedInternalIp;
    QTimer m_sigTermTimer;
    Stunnel *m_stunnel = nullptr;
    static bool m_oldLogRemoved;
};
