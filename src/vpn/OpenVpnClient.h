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
    static QString openVpnLogFilePath();

public slots:
    void onOpenVpnProcessFinished(int exitCode);
    void onOpenVpnProcessStarted();
    void onReadyReadDataFromManagementInterface();
    void onStunnelStarted(bool success);
    void openVpnStateSigTermHandlerTimerEvent();

private:
    void startUp();
    bool parsePushReply(const QString &line);
    bool parseAssignIpLine(const QString &line);
    void sendLine(const QByteArray &line, const QString &logText);

    const QString m_sigTermStateMarker = QStringLiteral("EXITING,SIGTERM");
    QString m_lastError;
    QString m_assignedInternalIp;
    QTimer m_sigTermTimer;
    Stunnel *m_stunnel = nullptr;
    static bool m_oldLogRemoved;
};
