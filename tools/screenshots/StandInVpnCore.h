// The VPN core as the interface sees it (the same properties, signals and invokable
// functions), with a state that the screenshot tool and the interface tests set
// directly, and a record of the calls it received. No tunnel, no privileged service.
#pragma once

#include "core/VpnConnectionInfo.h"
#include "records/ConnectionState.h"
#include "servers/Location.h"

#include <QObject>
#include <QStringList>

class StandInConnectionInfo;

class StandInVpnCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConnectionState::Id connectionState READ connectionState WRITE setConnectionState
                   NOTIFY connectionStateChanged)
    Q_PROPERTY(Location *currentLocation READ currentLocation NOTIFY currentLocationChanged)
    Q_PROPERTY(QString currentIpInfoText READ currentIpInfoText WRITE setCurrentIpInfoText NOTIFY
                   currentIpInfoTextChanged)
    Q_PROPERTY(QString dnsTypeString READ dnsTypeString CONSTANT)
    Q_PROPERTY(QString protocolString READ protocolString CONSTANT)
    Q_PROPERTY(VpnConnectionInfo *vpnConnectionInfo READ vpnConnectionInfo CONSTANT)
    Q_PROPERTY(bool vpnConnected READ vpnConnected NOTIFY vpnConnectedChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit StandInVpnCore(QObject *parent = nullptr);

    ConnectionState::Id connectionState() const { return m_state; }
    Location *currentLocation() const { return m_location; }
    QString currentIpInfoText() const { return m_currentIpInfoText; }
    void setCurrentIpInfoText(const QString &text);
    QString dnsTypeString() const { return QStringLiteral("Automatic"); }
    QString protocolString() const { return QStringLiteral("UDP"); }
    VpnConnectionInfo *vpnConnectionInfo() const;
    StandInConnectionInfo *connectionInfo() const { return m_info; }
    bool vpnConnected() const { return m_state == ConnectionState::Connected; }
    // The calls received, each "name" or "name:argument,argument".
    QStringList calls() const { return m_calls; }

    Q_INVOKABLE void setConnectionState(int state);
    // The public address and its country, as the address check reports them (with the
    // text above it).
    Q_INVOKABLE void setCurrentLocation(const QString &ip, const QString &countryCode);
    Q_INVOKABLE void setCurrentLocation(const QString &ip, const QString &countryCode,
                                        const QString &infoText);
    // The tunnel's byte counters.
    Q_INVOKABLE void reportTraffic(qulonglong received, qulonglong sent);
    Q_INVOKABLE void emitKillSwitchEvent() { emit killSwitchEventActivated(); }
    Q_INVOKABLE void clearCalls();

    Q_INVOKABLE void connectToVpn();
    Q_INVOKABLE void disconnectFromVpn();
    Q_INVOKABLE void disableKillSwitch();
    Q_INVOKABLE void setSearchModeForCountry(const QString &countryCode);
    Q_INVOKABLE void setVpnServerIp(const QString &ip, const QString &locationText,
                                    const QString &country = QString());
    Q_INVOKABLE void updateFavorite(const QString &serverId, bool set);

signals:
    void connectionStateChanged(ConnectionState::Id connectionStateId);
    void currentLocationChanged(const Location *location);
    void currentIpInfoTextChanged(QString text);
    void vpnConnectedChanged(bool connected);
    void killSwitchEventActivated();
    void callsChanged();

private:
    void record(const QString &call);

    ConnectionState::Id m_state = ConnectionState::Disconnected;
    Location *m_location = nullptr;
    StandInConnectionInfo *m_info = nullptr;
    QString m_currentIpInfoText;
    QStringList m_calls;
};
