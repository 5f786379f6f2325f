// The reply of the private-accounts request: account id, user name, status, dates and
// the account's WireGuard address and key.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include "vpn/WireGuardConfig.h"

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
