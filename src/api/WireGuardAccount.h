// The reply of the private-accounts request: account id, user name, status, dates and
// the account's WireGuard address and key.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#if __has_include("WireGuardConfig.h")
#include "WireGuardConfig.h"
#else
// Stand-in for the WireGuard client's configuration record until that lands.
class WireGuardConfig
{
public:
    void setData(const QString &ip, const QString &privateKey, const QString &publicKey)
    {
        m_ip = ip;
        m_privateKey = privateKey;
        m_publicKey = publicKey;
    }
    QString ip() const { return m_ip; }
    QString privateKey() const { return m_privateKey; }
    QString publicKey() const { return m_publicKey; }
    bool isValid() const
    {
        return !m_ip.isEmpty() && !m_privateKey.isEmpty() && !m_publicKey.isEmpty();
    }
    void clear() { *this = WireGuardConfig(); }
    static QString objectName() { return QStringLiteral("WireGuardConfig"); }

private:
    QString m_ip;
    QString m_privateKey;
    QString m_publicKey;
};
#endif

class WireGuardAccount
{
public:
    WireGuardAccount();
    explicit WireGuardAccount(const QByteArray &body);

    quint64 id() const { return m_id; }
    QString userName() const { return m_userName; }
    QString status() const { return m_status; }
    QString updated() const { return m_updated; }
    QString created() const { return m_created; }
    WireGuardConfig wireGuardConfig() const { return m_wireGuardConfig; }
    bool isValid() const;

    static QString objectName() { return QStringLiteral("WireGuardAccount"); }

private:
    QString m_created;
    QString m_status;
    QString m_updated;
    QString m_userName;
    WireGuardConfig m_wireGuardConfig;
    quint64 m_id = 0;
};

Q_DECLARE_METATYPE(WireGuardAccount)
