/*
 * Declares the object that the interface binds to for the live connection state. Its properties
 * have no setters for QML; they change only through the slots, the setters and clear, and a slot
 * or setter change surfaces as the property's notify signal. The server address is a plain value
 * that the caller sets before prepare, and the online time advances only while
 * setOnlineActivityTimer keeps the timer running.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include "records/SpeedInfo.h"

// The live information about the current or next connection that the interface shows:
// connection time, tunnel and server addresses, traffic counters and the last error. It
// also checks a connection request before a tunnel is started.
class VpnConnectionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString vpnConnectionErrorText READ vpnConnectionErrorText NOTIFY
                   vpnConnectionErrorTextChanged)
    Q_PROPERTY(QString vpnOnlineTime READ vpnOnlineTime NOTIFY vpnOnlineTimeChanged)
    Q_PROPERTY(
        QString vpnServerInternalIp READ vpnServerInternalIp NOTIFY vpnServerInternalIpChanged)
    Q_PROPERTY(SpeedInfo *downloaded READ downloaded NOTIFY downloadedChanged)
    Q_PROPERTY(SpeedInfo *uploaded READ uploaded NOTIFY uploadedChanged)

public:
    // These values reach QML through Q_ENUM and are sent by vpnConnectionErrorChanged when a check
    // in prepare fails; each value belongs to one of those checks.
    enum VpnError
    {
        ServerDataInvalid = 0,
        AuthDataInvalid = 1,
        WireGuardNotSupported = 2,
        WireGuardDataInvalid = 3,
    };
    Q_ENUM(VpnError)

    explicit VpnConnectionInfo(QObject *parent = nullptr);

    QString vpnConnectionErrorText() const { return m_vpnConnectionErrorText; }
    QString vpnOnlineTime() const { return m_vpnOnlineTime; }
    QString vpnServerInternalIp() const { return m_vpnServerInternalIp; }
    SpeedInfo *downloaded() const { return m_downloaded; }
    SpeedInfo *uploaded() const { return m_uploaded; }

    bool prepare();
    // Setting or clearing the server address emits nothing, because it is not a property.
    void setVpnServerIp(const QString &ip) { m_vpnServerIp = ip; }
    QString vpnServerIp() const { return m_vpnServerIp; }
    void clearVpnServerIp() { m_vpnServerIp.clear(); }
    void setVpnConnectionErrorText(const QString &text);
    void setOnlineActivityTimer(bool on);
    // Re-announces both counters as they are, for example after clear has reset them without a
    // signal.
    void notifyDownloadedAndUploadedDataChanged();
    void clear();
    bool onlineActivityTimerIsActive() const { return m_onlineActivityTimer.isActive(); }

    Q_INVOKABLE QString bestStringForCountry(QString contryCode) const;

    // "hh:mm:ss" for a number of seconds; hours may have more than two digits.
    static QString elapsedTimeText(qint64 seconds);

signals:
    void vpnConnectionErrorTextChanged(QString text);
    void vpnOnlineTimeChanged(QString time);
    void vpnServerInternalIpChanged(QString vpnServerInternalIp);
    void downloadedChanged(const SpeedInfo *downloaded);
    void uploadedChanged(const SpeedInfo *uploaded);
    void vpnConnectionErrorChanged(VpnConnectionInfo::VpnError vpnError);

public slots:
    void onAssignedInternalIp(QString ip);
    void onByteCountChanged(qulonglong received, qulonglong sent);
    void onOnlineActivityTimerEvent();

protected:
    // Virtual, so that a subclass can supply the clock used for the start moment and for each
    // tick.
    virtual QDateTime currentDateTime() const;

private:
    void failValidation(VpnError error, const QString &text);

    // Invalid until setOnlineActivityTimer first runs; an invalid value reads as zero elapsed
    // seconds.
    QDateTime m_startTime;
    QString m_vpnOnlineTime;
    QString m_vpnServerInternalIp;
    QString m_vpnServerIp;
    QTimer m_onlineActivityTimer;
    QString m_vpnConnectionErrorText;
    // Created in the constructor as children of this object; the properties hand out these same
    // objects for its whole life.
    SpeedInfo *m_downloaded = nullptr;
    SpeedInfo *m_uploaded = nullptr;
};

// Needed so that the const pointers sent by downloadedChanged and uploadedChanged can be queued
// and stored in a QVariant.
Q_DECLARE_METATYPE(const SpeedInfo *)
