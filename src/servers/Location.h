// A place shown to the user: the current public address from GeoIP, or a server or
// city of the server list. Also owns the table of country codes and names.
#pragma once

#include "servers/ServerData.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class Server;

class Location : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged)

public:
    // Each constructor sets the object name and C++ ownership first, so the QML engine does not
    // take ownership of these objects.
    explicit Location(QObject *parent = nullptr);
    explicit Location(const QByteArray &body, QObject *parent = nullptr);
    explicit Location(const Server &server, QObject *parent = nullptr);
    // Copies only the record; the new object gets its own parent and none of the other's signal
    // connections.
    Location(const Location &other, QObject *parent = nullptr);

    // Replaces the record without emitting favoriteChanged, even when favorite differs.
    void fromLocation(const Location &other);
    void clear();
    void setIpAndCountryCode(const QString &ip, const QString &countryCode);
    ServerData data() const { return m_data; }
    // True only for an IPv4 address in ip; an IPv6 address gives false.
    bool isValid() const;

    Q_INVOKABLE QString ip() const { return m_data.ip; }
    Q_INVOKABLE QString countryCode() const { return m_data.countryCode; }
    Q_INVOKABLE QString city() const { return m_data.city; }
    Q_INVOKABLE QString countryName() const;
    Q_INVOKABLE QString countryAndCity() const;
    Q_INVOKABLE QString countryFlagSource() const;

    bool favorite() const { return m_data.favorite; }
    void setFavorite(bool favorite);

    // These three read the shared country table, building it on first use.
    static QString countryNameByCountryCode(const QString &code);
    static QString countryCodeByCountryName(const QString &name);
    static bool isCountryCode(const QString &text);

signals:
    void favoriteChanged(bool favorite);

private:
    void init();
    static void initializeLocaleMap();
    static const QMap<QString, QString> &localeMap();

    ServerData m_data;

    // Lower-case country code to display name, filled once for the whole process.
    static QMap<QString, QString> m_localeMap;
};

Q_DECLARE_METATYPE(Location)
Q_DECLARE_METATYPE(Location *)
