// A stand-in for the VPN core in Qt Quick Tests: it records the calls and lets a test set
// the state; the connection information and the location are the real classes.
#pragma once

#include "core/VpnConnectionInfo.h"
#include "core/records/ConnectionState.h"
#include "servers/Location.h"

#include <QObject>
#include <QStringList>

// connectionState and currentIpInfoText are writable so a test can drive the page from QML;
// vpnConnected has no setter and follows connectionState.
class FakeVpnCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int connectionState READ connectionState WRITE setConnectionState NOTIFY
                   connectionStateChanged)
    Q_PROPERTY(Location *currentLocation READ currentLocation NOTIFY currentLocationChanged)
    Q_PROPERTY(QString currentIpInfoText READ currentIpInfoText WRITE setCurrentIpInfoText NOTIFY
                   currentIpInfoTextChanged)
    Q_PROPERTY(VpnConnectionInfo *vpnConnectionInfo READ vpnConnectionInfo CONSTANT)
    Q_PROPERTY(bool vpnConnected READ vpnConnected NOTIFY vpnConnectedChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit FakeVpnCore(QObject *parent = nullptr);

    int connectionState() const { return m_state; }
    void setConnectionState(int state);
    // Returns the member's address, so every call gives the same pointer, valid for the core's
    // lifetime.
    Location *currentLocation() { return &m_location; }
    QString currentIpInfoText() const { return m_ipText; }
    void setCurrentIpInfoText(const QString &text);
    // The object is created in the constructor with this core as parent, and the pointer never
    // changes afterwards, which fits the CONSTANT property.
    VpnConnectionInfo *vpnConnectionInfo() { return m_info; }
    bool vpnConnected() const { return m_state == ConnectionState::Connected; }
    QStringList calls() const { return m_calls; }

    Q_INVOKABLE void connectToVpn() { record(QStringLiteral("connectToVpn")); }
    Q_INVOKABLE void disconnectFromVpn() { record(QStringLiteral("disconnectFromVpn")); }
    Q_INVOKABLE void disableKillSwitch() { record(QStringLiteral("disableKillSwitch")); }
    Q_INVOKABLE void setSearchModeForCountry(const QString &code)
    {
        record(QStringLiteral("setSearchModeForCountry ") + code);
    }
    // notify is accepted so calls with three arguments resolve, but the recorded text holds only
    // ip and locationText.
    Q_INVOKABLE void setVpnServerIp(const QString &ip, const QString &locationText,
                                    bool notify = true)
    {
        Q_UNUSED(notify)
        record(QStringLiteral("setVpnServerIp %1 %2").arg(ip, locationText));
    }
    Q_INVOKABLE void clearCalls();
    // Test controls.
    Q_INVOKABLE void reportTraffic(qulonglong received, qulonglong sent);
    // Changes the owned Location in place; the signal carries its address, the same pointer
    // currentLocation returns.
    Q_INVOKABLE void setCurrentLocation(const QString &ip, const QString &countryCode);
    // Fires the kill-switch signal directly, without adding anything to calls.
    Q_INVOKABLE void emitKillSwitchEvent() { emit killSwitchEventActivated(); }

signals:
    void connectionStateChanged(int state);
    void currentLocationChanged(const Location *location);
    void currentIpInfoTextChanged(QString text);
    void vpnConnectedChanged(bool connected);
    void killSwitchEventActivated();
    void callsChanged();

private:
    void record(const QString &call);

    // Starts Disconnected, so vpnConnected is false until a test sets Connected.
    int m_state = ConnectionState::Disconnected;
    Location m_location;
    QString m_ipText;
    VpnConnectionInfo *m_info;
    QStringList m_calls;
};
