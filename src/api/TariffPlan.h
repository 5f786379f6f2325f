// One purchasable plan of the service: id, name and price.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A plain value type. The price stays text as the server sent it, and a default-constructed plan
// is invalid.
class TariffPlan
{
public:
    TariffPlan();
    TariffPlan(int id, const QString &name, const QString &price);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    QString price() const { return m_price; }
    bool isValid() const;

    static QList<TariffPlan> fromData(const QByteArray &body);
    static QStringList toStringList(const QList<TariffPlan> &plans);
    // Passed to Utils::rawDataToJsonDocument when a reply is parsed.
    static QString objectName() { return QStringLiteral("TariffPlan"); }

private:
    int m_id = 0;
    QString m_name;
    QString m_price;
};
