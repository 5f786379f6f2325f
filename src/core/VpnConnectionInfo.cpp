/*
 * Holds and publishes the connection details that the interface shows. The client's slots store
 * the tunnel address and byte counts and re-emit them, a 100 ms timer rewrites the online time
 * from a start moment, and prepare checks the settings before a connection starts. The setters and
 * slots for properties announce each change through the matching signal; clear resets values
 * without emitting anything, so the caller must announce the change.
 */
#include "core/VpnConnectionInfo.h"

#include "base/Log.h"
#include "records/NetworkProtocol.h"
#include "settings/GeneralSettings.h"
#include "vpn/SupportedProtocols.h"
#include "vpn/WireGuardClient.h"

#include <QDebug>

// The online time starts as "00:00:00". The two counters are children of this object and are freed
// with it.
VpnConnectionInfo::VpnConnectionInfo(QObject *parent)
    : QObject(parent), m_vpnOnlineTime(elapsedTimeText(0)), m_downloaded(new SpeedInfo(this)),
      m_uploaded(new SpeedInfo(this))
{
    setObjectName(QStringLiteral("VpnConnectionInfo"));
    // The metatypes let the error enum and the counter pointers travel through queued signal
    // connections.
    qRegisterMetaType<VpnConnectionInfo::VpnError>();
    qRegisterMetaType<const SpeedInfo *>();
    // Each timeout of the 100 ms timer recomputes the online-time text; the timer only runs
    // between setOnlineActivityTimer(true) and setOnlineActivityTimer(false).
    m_onlineActivityTimer.setInterval(100);
    connect(&m_onlineActivityTimer, &QTimer::timeout, this,
            &VpnConnectionInfo::onOnlineActivityTimerEvent);
}

QDateTime VpnConnectionInfo::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

// The hours are not wrapped: 3725 s gives "01:02:05", and 360000 s gives "100:00:00". Zero or a
// negative value gives "00:00:00".
QString VpnConnectionInfo::elapsedTimeText(qint64 seconds)
{
    if (seconds <= 0)
        return QStringLiteral("00:00:00");
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg((seconds / 60) % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

// The stored text, the log and both signals all carry the same message.
void VpnConnectionInfo::failValidation(VpnError error, const QString &text)
{
    m_vpnConnectionErrorText = text;
    Log::warning(this) << text;
    emit vpnConnectionErrorChanged(error);
    emit vpnConnectionErrorTextChanged(text);
}

// The old error text is cleared and announced first, so that a successful check leaves no stale
// message. Checks run in a fixed order and the first failure wins: WireGuard support, then
// WireGuard data (both only for the WireGuard protocol), then the credentials, then the server
// address.
bool VpnConnectionInfo::prepare()
{
    m_vpnConnectionErrorText.clear();
    emit vpnConnectionErrorTextChanged(m_vpnConnectionErrorText);

    GeneralSettings *settings = GeneralSettings::instance();
    if (settings->networkProtocol() == NetworkProtocol::WireGuard) {
        SupportedProtocols *protocols = SupportedProtocols::instance();
        if (!protocols->wireGuardIsSupported()) {
            emit vpnConnectionErrorChanged(WireGuardNotSupported);
            emit vpnConnectionErrorTextChanged(protocols->wireGuardErrorMessage());
            return false;
        }
        if (!WireGuardClient::data().isValid()) {
            emit vpnConnectionErrorChanged(WireGuardDataInvalid);
            emit vpnConnectionErrorTextChanged(QStringLiteral("Auth data is empty"));
            return false;
        }
    }
    if (!settings->vaildCredentials()) {
        failValidation(AuthDataInvalid, tr("Username or password is empty!"));
        return false;
    }
    if (m_vpnServerIp.isEmpty()) {
        failValidation(ServerDataInvalid, tr("VPN server IP is empty!"));
        return false;
    }
    return true;
}

void VpnConnectionInfo::setVpnConnectionErrorText(const QString &text)
{
    m_vpnConnectionErrorText = text;
    emit vpnConnectionErrorTextChanged(text);
}

// Both starting and stopping reset the start moment to now. The immediate tick then shows the new
// value: after a stop, the difference from now is about 0, so the text returns to "00:00:00".
void VpnConnectionInfo::setOnlineActivityTimer(bool on)
{
    m_startTime = currentDateTime();
    if (on)
        m_onlineActivityTimer.start();
    else
        m_onlineActivityTimer.stop();
    onOnlineActivityTimerEvent();
}

void VpnConnectionInfo::onOnlineActivityTimerEvent()
{
    // A start moment that was never set counts as 0 seconds.
    const qint64 seconds = m_startTime.isValid() ? m_startTime.secsTo(currentDateTime()) : 0;
    m_vpnOnlineTime = elapsedTimeText(seconds);
    emit vpnOnlineTimeChanged(m_vpnOnlineTime);
}

void VpnConnectionInfo::onAssignedInternalIp(QString ip)
{
    // An unchanged address is not announced again.
    if (ip == m_vpnServerInternalIp)
        return;
    m_vpnServerInternalIp = ip;
    emit vpnServerInternalIpChanged(ip);
}

void VpnConnectionInfo::onByteCountChanged(qulonglong received, qulonglong sent)
{
    m_downloaded->setValue(received);
    m_uploaded->setValue(sent);
    notifyDownloadedAndUploadedDataChanged();
}

void VpnConnectionInfo::notifyDownloadedAndUploadedDataChanged()
{
    emit downloadedChanged(m_downloaded);
    emit uploadedChanged(m_uploaded);
}

// The connection error text and the server address survive a clear.
void VpnConnectionInfo::clear()
{
    m_vpnServerInternalIp.clear();
    m_downloaded->clear();
    m_uploaded->clear();
    m_vpnOnlineTime = elapsedTimeText(0);
}

// For "de" the result is "Best in DE"; an empty code gives an empty string, not a bare "Best in".
QString VpnConnectionInfo::bestStringForCountry(QString contryCode) const
{
    if (contryCode.isEmpty())
        return QString();
    return tr("Best in") + QLatin1Char(' ') + contryCode.toUpper();
}
