/*
 * Builds the user's account record, either empty or from a WireGuardAccount reply. Because a
 * QObject can't be copied, it copies the record field by field. Every constructor runs init()
 * first, so each instance stays owned by C++ when QML gets it. Validity depends only on the uuid.
 */
#include "api/Account.h"

#include <QQmlEngine>

Account::Account(QObject *parent) : QObject(parent)
{
    init();
}

Account::Account(const WireGuardAccount &account, QObject *parent) : QObject(parent)
{
    init();
    // Only these five fields come from the reply. The numeric id becomes the uuid as decimal text,
    // so id 42 gives "42".
    m_created = account.created();
    m_status = account.status();
    m_updated = account.updated();
    m_userName = account.userName();
    m_uuid = QString::number(account.id());
}

Account::Account(const Account &other, QObject *parent) : QObject(parent)
{
    init();
    *this = other;
}

void Account::init()
{
    setObjectName("Account");
    // Stops the QML engine's garbage collector from deleting an object that C++ code still holds.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Account &Account::operator=(const Account &other)
{
    if (this == &other)
        return *this;
    m_planExpirationDate = other.m_planExpirationDate;
    m_created = other.m_created;
    m_email = other.m_email;
    m_phone = other.m_phone;
    m_status = other.m_status;
    m_token = other.m_token;
    m_updated = other.m_updated;
    m_userName = other.m_userName;
    m_uuid = other.m_uuid;
    m_wireGuardConfig = other.m_wireGuardConfig;
    return *this;
}

void Account::clear()
{
    m_planExpirationDate = QDate();
    m_created = QString();
    m_email = QString();
    m_phone = QString();
    m_status = QString();
    m_token = QString();
    m_updated = QString();
    m_userName = QString();
    m_uuid = QString();
    m_wireGuardConfig.clear();
}

bool Account::isValid() const
{
    return !m_uuid.isEmpty();
}

QString Account::planExpirationDateString() const
{
    return m_planExpirationDate.toString(Qt::TextDate);
}
