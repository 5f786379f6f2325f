// One entry of the server list: a server of the feed, or a country (or service group)
// entry standing for many servers. Also carries the feed parser and the list functions.
#pragma once

#include "servers/ServerData.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// Declared ahead so the Servers alias below can name the class before its body.
class Server;
using Servers = QList<Server>;

class Server
{
public:
    Server();
    Server(const QString &countryCode, const QString &name);
    Server(const QString &id, const QString &countryCode, const QString &city, const QString &name,
           const QString &ip, int capacity, float cpu, int serverId);

    // These accessors read through to m_data; setFavorite and setName write that same member, so
    // data() afterwards returns the changed values.
    QString city() const { return m_data.city; }
    QString countryCode() const { return m_data.countryCode; }
    QString ip() const { return m_data.ip; }
    QString name() const { return m_data.name; }
    bool favorite() const { return m_data.favorite; }
    void setFavorite(bool favorite) { m_data.favorite = favorite; }
    void setName(const QString &name) { m_data.name = name; }
    QString id() const { return m_id; }
    bool countryServer() const { return m_countryServer; }
    bool serviceServer() const { return m_serviceServer; }
    float cpu() const { return m_cpu; }
    int capacity() const { return m_capacity; }
    int serverId() const { return m_serverId; }
    // Returned by value: changing the result does not change this server; use setFavorite or
    // setName instead.
    ServerData data() const { return m_data; }

    void clear();
    bool isValid() const;

    QString countryAndCity() const;
    QString shortInfo() const;
    QString countryName() const;
    bool containsSearchPhrase(const QString &phrase) const;

    bool operator==(const Server &other) const;
    // Defined as the negation of operator==, so the two operators cannot disagree.
    bool operator!=(const Server &other) const { return !(*this == other); }

    static QString locationText(const QString &first, const QString &second, bool vpn);

    static Servers fromXmlData(const QString &text);
    static bool serverIsAvailableByCpuValue(const QString &text);
    static bool isCountryCode(const QString &text);
    static bool isHostName(const QString &text);
    static bool stringIsUuid(const QString &text);
    static bool containsServer(const Servers &list, const Server &server);
    static Server findServerByIp(const Servers &list, const QString &ip);
    static QString findServerByName(const Servers &list, const QString &name);
    static QString serverIdToStorageId(const Servers &list, const QString &id);
    static QStringList serverList(const Servers &list);
    static QStringList allCountryCodes(const Servers &list);
    static QStringList allCountryNames(const Servers &list);
    static Servers allCountryServers(const Servers &list, const QString &code);
    static void updateServerListFromFavorites(Servers &list, const QStringList &favorites);
    static void updateServerListFromFavorite(Servers &list, const QString &id, bool set);
    static Servers sort(const Servers &list);

private:
    static void sortInPlace(Servers &list);
    // A friend so the hash can read the private fields; the default seed of 0 is given on the free
    // declaration below.
    friend uint qHash(const Server &server, uint seed);

    ServerData m_data;
    QString m_id;
    // Both flags start false, and the numeric fields below start at 0, so a default-constructed
    // Server has zero cpu, capacity and serverId.
    bool m_countryServer = false;
    bool m_serviceServer = false;
    float m_cpu = 0;
    int m_capacity = 0;
    int m_serverId = 0;
};

uint qHash(const Server &server, uint seed = 0);

// Registers Server and the Servers list with Qt's meta-type system so that they can be held in a
// QVariant.
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(Servers)
