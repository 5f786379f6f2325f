/*
 * Keeps the connection state, IP text and location a test sets, and records action calls as text.
 * The state and IP text setters emit only when the value differs, while setCurrentLocation always
 * emits. Traffic is passed to the owned connection information object, which is parented to this
 * core.
 */
#include "FakeVpnCore.h"

FakeVpnCore::FakeVpnCore(QObject *parent) : QObject(parent), m_info(new VpnConnectionInfo(this))
{
    setObjectName(QStringLiteral("FakeVpnCore"));
}

// vpnConnectedChanged fires only when the state crosses into or out of Connected; a change between
// two non-connected states emits only connectionStateChanged.
void FakeVpnCore::setConnectionState(int state)
{
    if (m_state == state)
        return;
    const bool wasConnected = vpnConnected();
    m_state = state;
    emit connectionStateChanged(state);
    if (wasConnected != vpnConnected())
        emit vpnConnectedChanged(vpnConnected());
}

void FakeVpnCore::setCurrentIpInfoText(const QString &text)
{
    if (m_ipText == text)
        return;
    m_ipText = text;
    emit currentIpInfoTextChanged(text);
}

void FakeVpnCore::clearCalls()
{
    m_calls.clear();
    emit callsChanged();
}

void FakeVpnCore::reportTraffic(qulonglong received, qulonglong sent)
{
    m_info->onByteCountChanged(received, sent);
}

void FakeVpnCore::setCurrentLocation(const QString &ip, const QString &countryCode)
{
    m_location.setIpAndCountryCode(ip, countryCode);
    emit currentLocationChanged(&m_location);
}

void FakeVpnCore::record(const QString &call)
{
    m_calls.append(call);
    emit callsChanged();
}
