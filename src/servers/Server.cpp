/*
 * Defines the server value type: built from the XML feed or as a country or service placeholder,
 * with validity, display text, equality, hashing and static helpers over server lists.
 * fromXmlData() reads the plain attributes of each server element. It skips hidden, invalid,
 * unknown-country, duplicate and unavailable entries and returns the rest sorted by country and
 * city; any parse error returns nothing. Favorites match by country code, IPv4 address or host
 * name. The hash combines only address, name and city, and duplicates are confirmed with
 * operator==.
 */
#include "servers/Server.h"

#include "base/Log.h"
#include "base/NetworkUtils.h"
#include "servers/Location.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QUuid>
#include <QVector>
#include <QXmlStreamReader>
#include <algorithm>

namespace {
// The match is exact text, so "0" or "0.0" counts as available.
const char notAvailableCpu[] = "0.00";

void logWarning(const QString &text)
{
    Log::warning("Server") << text;
}
} // namespace

Server::Server() = default;

// A placeholder for a whole country gets a fresh uuid as its id. A non-empty name makes it a
// service server, whose countryName() is that name.
Server::Server(const QString &countryCode, const QString &name)
    : m_id(QUuid::createUuid().toString()), m_countryServer(true)
{
    m_data.countryCode = countryCode;
    if (!name.isEmpty()) {
        m_data.name = name;
        m_serviceServer = true;
    }
}

Server::Server(const QString &id, const QString &countryCode, const QString &city,
               const QString &name, const QString &ip, int capacity, float cpu, int serverId)
    : m_data(countryCode, city, ip, name, false), m_id(id), m_cpu(cpu), m_capacity(capacity),
      m_serverId(serverId)
{
    // Removes every "code " prefix from the city. Example: country "DE" with city "DE Berlin"
    // gives "Berlin".
    m_data.city.remove(countryCode + QLatin1Char(' '));
}

void Server::clear()
{
    m_data.clear();
    m_id.clear();
    m_countryServer = false;
    m_serviceServer = false;
    m_cpu = 0;
    m_capacity = 0;
    m_serverId = 0;
}

bool Server::isValid() const
{
    // A country placeholder needs only a code or an id.
    if (m_countryServer)
        return !m_data.countryCode.isEmpty() || !m_id.isEmpty();
    // Any one field set makes a server valid; a nonzero capacity alone is enough.
    return !m_data.city.isEmpty() || !m_data.countryCode.isEmpty() || !m_data.ip.isEmpty() ||
           !m_data.name.isEmpty() || !m_id.isEmpty() || m_capacity != 0;
}

QString Server::countryAndCity() const
{
    // Example: code "DE" and city "Berlin" give "DE, Berlin".
    return QString("%1, %2").arg(m_data.countryCode, m_data.city);
}

QString Server::shortInfo() const
{
    return m_countryServer ? m_data.countryCode : countryAndCity();
}

QString Server::countryName() const
{
    if (m_serviceServer)
        return m_data.name;
    return Location::countryNameByCountryCode(m_data.countryCode);
}

bool Server::containsSearchPhrase(const QString &phrase) const
{
    // An empty phrase matches every server.
    if (phrase.isEmpty())
        return true;
    const QString lower = phrase.toLower();
    // The substring match ignores case through toLower(). It looks at the country name, not the
    // code, and also checks city and name.
    return countryName().toLower().contains(lower) || m_data.city.toLower().contains(lower) ||
           m_data.name.toLower().contains(lower);
}

bool Server::operator==(const Server &other) const
{
    return m_data == other.m_data && m_id == other.m_id && m_capacity == other.m_capacity &&
           m_countryServer == other.m_countryServer && m_serviceServer == other.m_serviceServer &&
           m_serverId == other.m_serverId;
}

uint qHash(const Server &server, uint seed)
{
    // Equal servers have equal addresses, names and cities: enough to spread them.
    QtPrivate::QHashCombine combine;
    // The fields are combined in the order address, name, city.
    seed = combine(seed, server.m_data.ip);
    seed = combine(seed, server.m_data.name);
    return combine(seed, server.m_data.city);
}

QString Server::locationText(const QString &first, const QString &second, bool vpn)
{
    // Example: locationText("A", "B", true) gives "VPN location in 'B' (A)".
    return QString("%1location in '%2' (%3)")
        .arg(vpn ? QStringLiteral("VPN ") : QString(), second, first);
}

Servers Server::fromXmlData(const QString &text)
{
    Servers result;
    // The duplicate key of every taken server (its hash), with its place in the result:
    // a lookup compares whole servers only when the keys are equal.
    QMultiHash<uint, int> taken;
    // This is only a capacity hint; a short text reserves 0 and the hash simply grows.
    taken.reserve(int(text.size() / 200)); // about one server per 200 characters
    const auto isTaken = [&taken, &result](const Server &server, uint key) {
        // A multi-hash keeps entries with equal keys next to each other, so the walk stops at the
        // first other key. Whole servers are compared only within that run.
        for (auto it = taken.constFind(key); it != taken.constEnd() && it.key() == key; ++it) {
            if (result.at(it.value()) == server)
                return true;
        }
        return false;
    };
    // Caches, per code, whether the country table knows it.
    QHash<QString, bool> knownCountry; // the country table lookup, once per code
    QStringList notAvailable;
    QXmlStreamReader reader(text);
    const QString serverTag = QStringLiteral("server");
    while (!reader.atEnd()) {
        // Only start elements named server are read, at any depth of the document.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != serverTag)
            continue;
        int visible = 0;
        int status = 0;
        int capacity = 0;
        QString cpuText, ip, name, city, country;
        const QXmlStreamAttributes &attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            // Attributes with a namespace are ignored, so only plain attributes count.
            if (!attribute.namespaceUri().isEmpty())
                continue;
            const QStringRef key = attribute.name();
            const QStringRef value = attribute.value();
            // toInt() gives 0 for text that is not a number, so an unreadable visible or status
            // counts as 0.
            if (key == QLatin1String("visible"))
                visible = value.toInt();
            else if (key == QLatin1String("status"))
                status = value.toInt();
            else if (key == QLatin1String("cpu"))
                cpuText = value.toString();
            else if (key == QLatin1String("capacity"))
                capacity = value.toInt();
            else if (key == QLatin1String("ip"))
                ip = value.toString();
            else if (key == QLatin1String("name"))
                name = value.toString();
            else if (key == QLatin1String("city"))
                city = value.toString();
            else if (key == QLatin1String("country"))
                country = value.toString();
        }
        // An entry is dropped only when both visible and status are 0; either one nonzero keeps
        // it.
        if (visible == 0 && status == 0)
            continue;
        // The address serves as both id and address, and serverId is 0. A cpu value that is not a
        // number becomes 0.
        const Server server(ip, country, city, name, ip, capacity, cpuText.toFloat(), 0);
        auto known = knownCountry.find(country);
        if (known == knownCountry.end())
            known = knownCountry.insert(country,
                                        !Location::countryNameByCountryCode(country).isEmpty());
        if (!server.isValid()) {
            logWarning(QString("Server '%1' is not valid, skipped").arg(server.name()));
        } else if (!known.value()) {
            logWarning(QString("Server '%1' does not have valid country code, skipped")
                           .arg(server.name()));
        } else {
            // An unavailable server is not taken, so not a duplicate of later entries.
            const uint key = qHash(server, 0);
            if (isTaken(server, key)) {
                logWarning(QString("Server '%1' has duplicates, skipped").arg(server.name()));
            } else if (!serverIsAvailableByCpuValue(cpuText)) {
                notAvailable.append(QString("%1 (%2)").arg(server.shortInfo(), cpuText));
            } else {
                // The index is taken before the append, so it is the position the new server gets.
                taken.insert(key, result.size());
                result.append(server);
            }
        }
    }
    if (reader.hasError()) {
        logWarning(QStringLiteral("Cannot parse XML: ") + reader.errorString());
        // An XML error returns an empty list even when servers were read before it.
        return {};
    }
    if (!notAvailable.isEmpty())
        logWarning(QString("Not available: %1").arg(notAvailable.join(QStringLiteral(", "))));
    sortInPlace(result);
    return result;
}

bool Server::serverIsAvailableByCpuValue(const QString &text)
{
    return text != QLatin1String(notAvailableCpu);
}

bool Server::isCountryCode(const QString &text)
{
    return NetworkUtils::isCountryCode(text);
}

bool Server::isHostName(const QString &text)
{
    return NetworkUtils::isHostName(text);
}

bool Server::stringIsUuid(const QString &text)
{
    return !QUuid::fromString(text).isNull();
}

bool Server::containsServer(const Servers &list, const Server &server)
{
    // Membership uses operator==, which compares every field it lists, not just the address.
    return list.contains(server);
}

Server Server::findServerByIp(const Servers &list, const QString &ip)
{
    for (const Server &server : list) {
        if (server.ip() == ip)
            return server;
    }
    // A default server, which isValid() reports as invalid when nothing matches.
    return {};
}

QString Server::findServerByName(const Servers &list, const QString &name)
{
    for (const Server &server : list) {
        if (server.name() == name)
            return server.ip();
    }
    // Returns the given name unchanged when no server carries it.
    return name;
}

QString Server::serverIdToStorageId(const Servers &list, const QString &id)
{
    // An IPv4 id of a known server becomes its name, as storageId() does. Any other id, including
    // an address no server has, is returned unchanged.
    if (NetworkUtils::isValidIPv4Address(id)) {
        const Server server = findServerByIp(list, id);
        if (server.isValid())
            return server.name();
    }
    return id;
}

QStringList Server::serverList(const Servers &list)
{
    QStringList result;
    result.reserve(list.size());
    for (const Server &server : list)
        result.append(server.ip());
    return result;
}

QStringList Server::allCountryCodes(const Servers &list)
{
    QSet<QString> codes;
    for (const Server &server : list)
        codes.insert(server.countryCode().toLower());
    QStringList result(codes.begin(), codes.end());
    std::sort(result.begin(), result.end());
    return result;
}

QStringList Server::allCountryNames(const Servers &list)
{
    QSet<QString> codes;
    for (const Server &server : list)
        codes.insert(server.countryCode());
    QStringList result;
    result.reserve(codes.size());
    // Codes are deduplicated, but names are not, so two codes with the same name give that name
    // twice.
    for (const QString &code : codes)
        result.append(Location::countryNameByCountryCode(code));
    std::sort(result.begin(), result.end());
    return result;
}

Servers Server::allCountryServers(const Servers &list, const QString &code)
{
    Servers result;
    for (const Server &server : list) {
        // Codes match case-insensitively.
        if (server.countryCode().compare(code, Qt::CaseInsensitive) == 0)
            result.append(server);
    }
    return result;
}

void Server::updateServerListFromFavorites(Servers &list, const QStringList &favorites)
{
    for (Server &server : list) {
        // The flag is cleared first, so servers no longer in favorites lose it.
        server.setFavorite(false);
        for (const QString &entry : favorites) {
            // Country-code entries match only country placeholders; IPv4 entries match the address
            // and host-name entries match the name. The first matching entry ends the search.
            const bool match =
                (isCountryCode(entry) && server.countryServer() && server.countryCode() == entry) ||
                (NetworkUtils::isValidIPv4Address(entry) && entry == server.ip()) ||
                (isHostName(entry) && entry == server.name());
            if (match) {
                server.setFavorite(true);
                break;
            }
        }
    }
}

void Server::updateServerListFromFavorite(Servers &list, const QString &id, bool set)
{
    // Only IPv4 ids are handled; every server with that address is updated.
    if (!NetworkUtils::isValidIPv4Address(id))
        return;
    for (Server &server : list) {
        if (server.ip() == id)
            server.setFavorite(set);
    }
}

Servers Server::sort(const Servers &list)
{
    Servers result = list;
    sortInPlace(result);
    return result;
}

void Server::sortInPlace(Servers &list)
{
    // Grouped by country code ignoring case (codes ascending), then by city. A feed has few
    // distinct codes and cities: each is ranked once, so that the sort compares two numbers
    // per pair instead of folding and comparing texts, and moves every server once.
    QHash<QString, int> codeIds, cityIds;
    // The id tables are keyed on the original text, so "DE" and "de" get two ids. Their
    // case-folded texts are equal, so they share a rank.
    QVector<QString> codes, cities;
    // The code id goes in the high 32 bits and the city id in the low 32 bits, so a single number
    // comparison orders by code and then by city.
    std::vector<std::pair<quint64, int>> keys; // (code id << 32 | city id, index)
    keys.reserve(size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        const ServerData &data = list.at(i).m_data;
        auto code = codeIds.find(data.countryCode);
        if (code == codeIds.end()) {
            code = codeIds.insert(data.countryCode, codes.size());
            codes.append(data.countryCode.toCaseFolded());
        }
        auto city = cityIds.find(data.city);
        if (city == cityIds.end()) {
            city = cityIds.insert(data.city, cities.size());
            cities.append(data.city);
        }
        keys.emplace_back(quint64(code.value()) << 32 | quint64(city.value()), i);
    }
    // Rank the distinct texts: ranks replace the ids in the keys.
    const auto ranks = [](const QVector<QString> &texts) {
        std::vector<int> order(size_t(texts.size()));
        for (int i = 0; i < texts.size(); ++i)
            order[size_t(i)] = i;
        // Sorts the ids by their text; QString's operator< compares UTF-16 code units.
        std::sort(order.begin(), order.end(),
                  [&texts](int a, int b) { return texts.at(a) < texts.at(b); });
        // Equal folded codes share a rank.
        std::vector<quint64> rank(order.size());
        quint64 current = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            // Example: folded codes "de", "at", "de" give the order 1, 0, 2 and the ranks at = 0,
            // de = 1, de = 1.
            if (i > 0 && texts.at(order[i - 1]) != texts.at(order[i]))
                ++current;
            rank[size_t(order[i])] = current;
        }
        return rank;
    };
    const std::vector<quint64> codeRank = ranks(codes), cityRank = ranks(cities);
    // Ranks replace the ids in both halves of each key. City ranks compare the original city text,
    // so cities are ordered case-sensitively.
    for (auto &key : keys)
        key.first =
            codeRank[size_t(key.first >> 32)] << 32 | cityRank[size_t(key.first & 0xffffffff)];
    // A stable sort keeps servers with equal code and city in feed order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::pair<quint64, int> &a, const std::pair<quint64, int> &b) {
                         return a.first < b.first;
                     });
    Servers sorted;
    sorted.reserve(list.size());
    for (const auto &key : keys)
        sorted.append(std::move(list[key.second]));
    list.swap(sorted);
}
