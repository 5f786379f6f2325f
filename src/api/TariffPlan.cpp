/*
 * Turns the products reply, a JSON object whose "data" member lists plans, into TariffPlan values
 * and keeps only the complete ones. toStringList returns their names in the same order.
 */
#include "api/TariffPlan.h"

#include "base/Utils.h"

#include <QJsonDocument>
#include <QVariantMap>

TariffPlan::TariffPlan() = default;

TariffPlan::TariffPlan(int id, const QString &name, const QString &price)
    : m_id(id), m_name(name), m_price(price)
{
}

bool TariffPlan::isValid() const
{
    // A missing "id", "name" or "price" reads as 0 or an empty string, so such an entry fails this
    // test.
    return m_id > 0 && !m_name.isEmpty() && !m_price.isEmpty();
}

QList<TariffPlan> TariffPlan::fromData(const QByteArray &body)
{
    QList<TariffPlan> result;
    // A body without a "data" list gives an empty result.
    const QVariantList data = Utils::rawDataToJsonDocument(body, objectName())
                                  .toVariant()
                                  .toMap()
                                  .value(QStringLiteral("data"))
                                  .toList();
    for (const QVariant &element : data) {
        const QVariantMap map = element.toMap();
        const TariffPlan plan(map.value(QStringLiteral("id")).toInt(),
                              map.value(QStringLiteral("name")).toString(),
                              map.value(QStringLiteral("price")).toString());
        if (plan.isValid())
            result.append(plan);
    }
    return result;
}

QStringList TariffPlan::toStringList(const QList<TariffPlan> &plans)
{
    QStringList result;
    for (const TariffPlan &plan : plans)
        result.append(plan.name());
    return result;
}
