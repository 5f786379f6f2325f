#pragma once

#include "vpn/VpnClient.h"
#include "vpn/WireGuardConfig.h"

// A WireGuard tunnel: writes the configuration file from the account's WireGuard data,
// has the privileged service run wireguard-service with it and follows the lines that
// program reports on the management connection.
class WireGuardClient : public VpnClient
{
    Q_OBJECT

public:
    explicit WireGuardClient(QObject *parent = nullptr, unsigned int initialManagementPort = 57557);
    ~WireGuardClient() override;

    bool start() override;
    bool stop() override;
    bool supportsKillSwitch() const override;
    bool updateConfigFile() override;
    void updateConfigOptions(QString &config) override;
    QString configFilePath() const override;
    QString execPath() const override;
    QString resourceFileName() const override;
    QStringList transitionLines() const override;
    bool sendTermSignal() override;

    QString lastError() const;
    QString interfaceName() const;
    static void setData(const WireGuardConfig &config);
    static WireGuardConfig data();
    // Folder of the configuration file; the program-data configuration folder unless a
    // test sets another one.
    static QString configFolder();
    static void setConfigFolder(const QString &folder);
    static QString prepareEmptyConfigFile(const QString &folder, const QString &baseName);
    static QString configBaseName();

public slots:
    void onReadyReadDataFromManagementInterface();
    void onSocketError(QAbstractSocket::SocketError socketError);
    void onWireGuardProcessFinished(int exitCode);
    void onWireGuardProcessStarted();

private:
    void startUp();
    // Asks the program to end, without a state report.
    void endProgram();

    QString m_configFilePath;
    QString m_interfaceName;
    static WireGuardConfig m_wireGuardConfig;
    static int extNumber;
    static QString m_configFolder;
};
