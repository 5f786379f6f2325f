/*
 * Implements the plain location record: a constructor that copies each field, clear() that returns
 * every field to its default, a one-line log dump, and field-by-field equality.
 */
#include "servers/ServerData.h"

#include "base/Log.h"

#include <QDebug>

ServerData::ServerData() = default;

ServerData::ServerData(const QString &countryCode, const QString &city, const QString &ip,
                       const QString &name, bool favorite)
    : city(city), countryCode(countryCode), ip(ip), name(name), favorite(favorite)
{
}

void ServerData::clear()
{
    city.clear();
    countryCode.clear();
    ip.clear();
    name.clear();
    favorite = false;
}

void ServerData::print() const
{
    Log::info("ServerData")
        << QString("City: '%1', country code: '%2', favorite: %3, ip: '%4', name: '%5'")
               .arg(city, countryCode)
               .arg(favorite ? 1 : 0)
               .arg(ip, name);
}

bool ServerData::operator==(const ServerData &other) const
{
    // All five fields take part, so two entries that differ only in the favourite mark compare
    // unequal.
    return city == other.city && countryCode == other.countryCode && favorite == other.favorite &&
           ip == other.ip && name == other.name;
}
