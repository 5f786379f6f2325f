// The account record of the signed-in user, shown in the account dialog.
#pragma once

#include "api/WireGuardAccount.h"

#include <QDate>
#include <QObject>
#include <QString>

// A QObject made copyable by hand so it can travel as a value in signals and be read from QML. Its
// copy constructor and assignment copy the data fields but not the parent.
class Account : public QObject
{
    Q_OBJECT

public:
    // The default parent lets this act as the default constructor that Q_DECLARE_METATYPE needs.
    explicit Account(QObject *parent = nullptr);
    explicit Account(const WireGuardAccount &account, QObject *parent = nullptr);
    Account(const Account &other, QObject *parent = nullptr);

    Account &operator=(const Account &other);

    void clear();
    bool isValid() const;

    QDate planExpirationDate() const { return m_planExpirationDate; }
    QString uuid() const { return m_uuid; }
    QString token() const { return m_token; }
    WireGuardConfig wireGuardConfig() const { return m_wireGuardConfig; }

    Q_INVOKABLE QString created() const { return m_created; }
    Q_INVOKABLE QString email() const { return m_email; }
    Q_INVOKABLE QString phone() const { return m_phone; }
    Q_INVOKABLE QString planExpirationDateString() const;
    Q_INVOKABLE QString status() const { return m_status; }
    Q_INVOKABLE QString updated() const { return m_updated; }
    Q_INVOKABLE QString userName() const { return m_userName; }

private:
    void init();

    QDate m_planExpirationDate;
    QString m_created;
    QString m_email;
    QString m_phone;
    QString m_status;
    QString m_token;
    QString m_updated;
    QString m_userName;
    QString m_uuid;
    WireGuardConfig m_wireGuardConfig;
};

// Relies on the public default constructor, copy constructor and assignment above. The pointer
// form lets a QVariant carry an existing Account object.
Q_DECLARE_METATYPE(Account)
Q_DECLARE_METATYPE(Account *)
