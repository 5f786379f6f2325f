/*
 * Stands in for the VPN core. Tests and the screenshot tool push state in through the setters,
 * which emit the same change signals the interface listens to. The interface's commands are only
 * appended as strings to a call list. The connection state drives both the connected flag and the
 * connection info's online timer. Locations are written into one Location owned by this object, so
 * every location signal carries the same pointer.
 */
#include "StandInVpnCore.h"

#include "StandInConnectionInfo.h"
#include "servers/Location.h"

StandInVpnCore::StandInVpnCore(QObject *parent)
    : QObject(parent), m_location(new Location(this)), m_info(new StandInConnectionInfo(this))
{
    setObjectName(QStringLiteral("StandInVpnCore"));
    // Until a location is set, the address text shows this translated updating text.
    m_currentIpInfoText = tr("Updating...");
}

VpnConnectionInfo *StandInVpnCore::vpnConnectionInfo() const
{
    return m_info;
}

void StandInVpnCore::setConnectionState(int state)
{
    // QML passes the state as an int and it is cast without checking, so callers must pass a
    // ConnectionState::Id value.
    const auto id = static_cast<ConnectionState::Id>(state);
    if (id == m_state)
        return;
    // vpnConnected is read before and after the change, so vpnConnectedChanged fires only on
    // entering or leaving Connected; Connecting to Disconnected emits only connectionStateChanged.
    const bool wasConnected = vpnConnected();
    m_state = id;
    // The online activity timer runs only while the state is Connected.
    m_info->setOnlineActivityTimer(id == ConnectionState::Connected);
    emit connectionStateChanged(id);
    if (wasConnected != vpnConnected())
        emit vpnConnectedChanged(vpnConnected());
}

void StandInVpnCore::setCurrentIpInfoText(const QString &text)
{
    if (text == m_currentIpInfoText)
        return;
    m_currentIpInfoText = text;
    emit currentIpInfoTextChanged(text);
}

void StandInVpnCore::setCurrentLocation(const QString &ip, const QString &countryCode)
{
    m_location->setIpAndCountryCode(ip, countryCode);
    // Emitted even when the address and country are unchanged, always with the same shared
    // Location.
    emit currentLocationChanged(m_location);
}

void StandInVpnCore::setCurrentLocation(const QString &ip, const QString &countryCode,
                                        const QString &infoText)
{
    setCurrentLocation(ip, countryCode);
    setCurrentIpInfoText(infoText);
}

void StandInVpnCore::reportTraffic(qulonglong received, qulonglong sent)
{
    m_info->onByteCountChanged(received, sent);
}

void StandInVpnCore::clearCalls()
{
    m_calls.clear();
    emit callsChanged();
}

void StandInVpnCore::connectToVpn()
{
    record(QStringLiteral("connectToVpn"));
}

void StandInVpnCore::disconnectFromVpn()
{
    record(QStringLiteral("disconnectFromVpn"));
}

void StandInVpnCore::disableKillSwitch()
{
    record(QStringLiteral("disableKillSwitch"));
}

void StandInVpnCore::setSearchModeForCountry(const QString &countryCode)
{
    record(QStringLiteral("setSearchModeForCountry:") + countryCode);
}

void StandInVpnCore::setVpnServerIp(const QString &ip, const QString &locationText,
                                    const QString &country)
{
    // For example, ("a", "b") records "setVpnServerIp:a,b", and a non-empty country "c" makes it
    // "setVpnServerIp:a,b,c".
    QString call = QStringLiteral("setVpnServerIp:%1,%2").arg(ip, locationText);
    if (!country.isEmpty())
        call += QLatin1Char(',') + country;
    record(call);
}

void StandInVpnCore::updateFavorite(const QString &serverId, bool set)
{
    // The flag is written as text, so ("s1", true) records "updateFavorite:s1,true".
    record(QStringLiteral("updateFavorite:%1,%2")
               .arg(serverId, set ? QStringLiteral("true") : QStringLiteral("false")));
}

void StandInVpnCore::record(const QString &call)
{
    // Calls are kept in order, repeats included, and every append notifies the calls property.
    m_calls.append(call);
    emit callsChanged();
}
