/*
 * Reads the private-accounts reply: every field comes from the "data" object of the JSON body, and
 * the WireGuard address and keys go to WireGuardConfig::setData. A missing "data" object leaves
 * all texts empty and the id 0, which isValid() rejects.
 */
#include "api/WireGuardAccount.h"

#include "base/Utils.h"

#include <QJsonDocument>
#include <QVariantMap>

WireGuardAccount::WireGuardAccount() = default;

WireGuardAccount::WireGuardAccount(const QByteArray &body)
{
    const QVariantMap data = Utils::rawDataToJsonDocument(body, objectName())
                                 .toVariant()
                                 .toMap()
                                 .value(QStringLiteral("data"))
                                 .toMap();
    // A JSON number arrives as a double, a numeric text as a string: both convert.
    bool ok = false;
    const QVariant id = data.value(QStringLiteral("id"));
    m_id = id.toULongLong(&ok);
    // An id that doesn't convert, such as "abc", is forced to 0, the value isValid() rejects.
    if (!ok)
        m_id = 0;
    m_userName = data.value(QStringLiteral("username")).toString();
    m_status = data.value(QStringLiteral("status")).toString();
    m_updated = data.value(QStringLiteral("updated")).toString();
    m_created = data.value(QStringLiteral("created")).toString();
    const QString publicKey = data.value(QStringLiteral("wg_public_key")).toString();
    const QString privateKey = data.value(QStringLiteral("wg_private_key")).toString();
    const QString ip = data.value(QStringLiteral("wg_ip")).toString();
    m_wireGuardConfig.setData(ip, privateKey, publicKey);
}

bool WireGuardAccount::isValid() const
{
    // The status is compared exactly, so "disabled" in lower case still counts as valid.
    return m_id != 0 && m_status != QLatin1String("Disabled");
}
