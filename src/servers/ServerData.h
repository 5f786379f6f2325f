// The part of a server that a location also carries: city, country code, address, host
// name and the favourite mark.
#pragma once

#include <QString>

class ServerData
{
public:
    ServerData();
    ServerData(const QString &countryCode, const QString &city, const QString &ip,
               const QString &name, bool favorite);

    void clear();
    void print() const;

    bool operator==(const ServerData &other) const;
    bool operator!=(const ServerData &other) const { return !(*this == other); }

    QString city;
    QString countryCode;
    QString ip;
    QString name;
    bool favorite = false;
};
