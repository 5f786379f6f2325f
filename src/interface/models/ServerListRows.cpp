/*
 * Holds the rows of one server list and the all-servers list they are drawn from. rebuild stores
 * the full list with favourite flags and returns the first rows to show, and prepareExpansion
 * decides which members a header expansion adds or a collapse removes. insert and remove then
 * change the displayed rows and keep a count of displayed rows per lower-case country code. The
 * search (visible, visibleRows) reads that row list through a per-phrase cache of country matches,
 * which every row change clears.
 */
#include "interface/models/ServerListRows.h"

#include "base/NetworkUtils.h"
#include "servers/Location.h"

#include <QSet>
#include <algorithm>

const QString ServerListRows::favoritesKey = QStringLiteral("*1");
const QString ServerListRows::recentKey = QStringLiteral("*2");

ServerListRows::ServerListRows(Feature feature) : m_feature(feature) {}

Servers ServerListRows::rows() const
{
    Servers result;
    result.reserve(m_rows.size());
    for (const Entry &entry : m_rows)
        result.append(entry.server);
    return result;
}

Servers ServerListRows::rebuild(const Servers &list, const QStringList &favorites,
                                const QString &favoritesName, const QString &recentName)
{
    // Works on a copy, so the caller's list keeps its own favourite flags.
    Servers copy = list;
    applyFavorites(copy, favorites);
    m_allServers = copy;
    m_allTexts.clear();
    m_allTexts.reserve(copy.size());
    m_allByCountry.clear();
    for (int i = 0; i < copy.size(); ++i) {
        m_allTexts.append(searchText(copy.at(i)));
        // The key is the lower-cased code from searchText, so "US" and "us" servers land in one
        // index list.
        m_allByCountry[m_allTexts.last().code].append(i);
    }

    Servers shown;
    switch (m_feature) {
    case Recommended:
        shown = copy;
        break;
    case AllServers: {
        // One header per country: the feed may spell a code in capitals in one entry and
        // in small letters in another ("US" and "us"), which names the country twice.
        const QStringList names = Server::allCountryNames(copy);
        QSet<QString> codes;
        shown.reserve(names.size());
        for (const QString &name : names) {
            const QString code = Location::countryCodeByCountryName(name);
            // The first spelling of a code wins: with "US" listed before "us", the "us" name is
            // skipped.
            if (codes.contains(code.toLower()))
                continue;
            codes.insert(code.toLower());
            shown.append(Server(code, QString()));
        }
        break;
    }
    case Recent:
        shown.append(Server(favoritesKey, favoritesName));
        shown.append(Server(recentKey, recentName));
        break;
    }
    // Headers get favourite flags as well, from the same stored favourites.
    if (expandable())
        applyFavorites(shown, favorites);
    return shown;
}

void ServerListRows::takeTopLevelRows()
{
    // A snapshot: later inserts and removes do not change it until the next call.
    m_topLevelRows = rows();
}

void ServerListRows::insert(int row, const Servers &servers, const QVector<int> &allIndexes)
{
    // A row past the end appends; a negative row inserts at the top.
    row = std::clamp(row, 0, int(m_rows.size()));
    const bool known = allIndexes.size() == servers.size();
    QVector<Entry> entries;
    entries.reserve(servers.size());
    for (int i = 0; i < servers.size(); ++i) {
        const Server &server = servers.at(i);
        // Texts are reused from m_allTexts only when every server has an index; otherwise each
        // text is built anew.
        entries.append({server, known ? m_allTexts.at(allIndexes.at(i)) : searchText(server)});
        countRow(entries.last(), 1);
    }
    // Default entries open the gap in one shift, and the built entries are then moved into it.
    m_rows.insert(row, entries.size(), Entry());
    std::move(entries.begin(), entries.end(), m_rows.begin() + row);
    invalidateSearch();
}

void ServerListRows::remove(int row, int count)
{
    if (!contains(row) || count <= 0)
        return;
    // The count is cut at the end: with 10 rows, row 8 and count 5 remove 2 rows.
    count = std::min(count, int(m_rows.size()) - row);
    // Counts are lowered before the erase, while the entries still exist.
    for (int i = row; i < row + count; ++i)
        countRow(m_rows.at(i), -1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    invalidateSearch();
}

int ServerListRows::findRowById(const QString &id, int hint) const
{
    hint = contains(hint) ? hint : 0;
    // With hint 5 and 10 rows, rows 5 to 9 are tried first, then 0 to 4.
    for (int i = hint; i < m_rows.size(); ++i) {
        if (m_rows.at(i).server.id() == id)
            return i;
    }
    for (int i = 0; i < hint; ++i) {
        if (m_rows.at(i).server.id() == id)
            return i;
    }
    return -1;
}

int ServerListRows::findAllServersIndex(const QString &id) const
{
    for (int i = 0; i < m_allServers.size(); ++i) {
        const Server &server = m_allServers.at(i);
        // A name match counts too, so a host name finds its server.
        if (server.id() == id || server.name() == id)
            return i;
    }
    return -1;
}

int ServerListRows::findHeaderRow(const QString &countryCode) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const Server &server = m_rows.at(i).server;
        // The code is compared with its case, unlike countryRowCount.
        if (server.countryServer() && server.countryCode() == countryCode)
            return i;
    }
    return -1;
}

int ServerListRows::countryRowCount(const QString &countryCode) const
{
    return m_rowsByCountry.value(countryCode.toLower());
}

ServerListRows::Expansion
ServerListRows::prepareExpansion(const QString &id, bool expand,
                                 const std::function<Servers()> &recentServers, int hint)
{
    Expansion result;
    if (!expandable()) {
        result.outcome = Expansion::NotExpandable;
        return result;
    }
    result.row = findRowById(id, hint);
    // Only a header has a group below it: the rows below any other row belong to others.
    if (result.row < 0 || !at(result.row).countryServer()) {
        result.outcome = Expansion::NotFound;
        return result;
    }
    const Server &header = at(result.row);
    const QString code = header.countryCode();
    int shown = 0;
    if (m_feature == Recent) {
        // The two Recent headers keep their state in flags; asking for the current state leaves
        // the outcome NothingToDo.
        if ((code == favoritesKey && expand == m_favoritesExpanded) ||
            (code == recentKey && expand == m_recentExpanded))
            return result;
    } else {
        // Includes the header itself when its code matches its group's code, so a collapsed
        // country shows 1.
        shown = countryRowCount(code);
    }
    // Expanding goes on only while fewer than two rows carry the code, collapsing only while the
    // count is not 1: with the header alone (1), expand proceeds and collapse returns NothingToDo.
    if (!((expand && shown < 2) || (!expand && shown != 1)))
        return result;

    if (code == favoritesKey) {
        // The flag is recorded before members are gathered, so it changes even when the outcome is
        // NoMembers.
        m_favoritesExpanded = expand;
        for (int i = 0; i < m_allServers.size(); ++i) {
            if (m_allServers.at(i).favorite()) {
                result.members.append(m_allServers.at(i));
                result.indexes.append(i);
            }
        }
    } else if (code == recentKey) {
        m_recentExpanded = expand;
        // Recent members have no indexes, so insert builds their search texts.
        result.members = recentServers();
    } else {
        // Indexes come in list order, so the members keep the all-servers order.
        result.indexes = m_allByCountry.value(code.toLower());
        result.members.reserve(result.indexes.size());
        for (int index : qAsConst(result.indexes))
            result.members.append(m_allServers.at(index));
    }
    if (result.members.isEmpty())
        result.outcome = Expansion::NoMembers;
    else
        result.outcome = expand ? Expansion::Insert : Expansion::Remove;
    return result;
}

void ServerListRows::setFavorite(const QString &ip, bool set)
{
    // Only a valid IPv4 address changes flags; anything else leaves all rows as they are.
    if (!NetworkUtils::isValidIPv4Address(ip))
        return;
    Server::updateServerListFromFavorite(m_allServers, ip, set);
    for (Entry &entry : m_rows) {
        if (entry.server.ip() == ip)
            entry.server.setFavorite(set);
    }
}

QVector<int> ServerListRows::renameHeaders(const QString &favoritesName, const QString &recentName)
{
    QVector<int> renamed;
    for (int i = 0; i < m_rows.size(); ++i) {
        Entry &entry = m_rows[i];
        const QString code = entry.server.countryCode();
        if (code != favoritesKey && code != recentKey)
            continue;
        entry.server.setName(code == favoritesKey ? favoritesName : recentName);
        // The text is rebuilt so that a search finds the new header name.
        entry.text = searchText(entry.server);
        renamed.append(i);
    }
    if (!renamed.isEmpty())
        invalidateSearch();
    return renamed;
}

bool ServerListRows::visible(int row, const QString &phrase) const
{
    return visibleLower(row, phrase.toLower());
}

QVector<int> ServerListRows::visibleRows(const QString &phrase) const
{
    const QString lower = phrase.toLower();
    QVector<int> result;
    for (int row = 0; row < m_rows.size(); ++row) {
        if (visibleLower(row, lower))
            result.append(row);
    }
    return result;
}

bool ServerListRows::visibleLower(int row, const QString &lower) const
{
    const Entry &entry = m_rows.at(row);
    // Outside AllServers, service rows stay visible whatever the phrase.
    if (entry.server.serviceServer() && m_feature != AllServers)
        return true;
    if (m_feature == AllServers && entry.server.countryServer()) {
        // The country matches are computed once per phrase; invalidateSearch clears the phrase
        // after each row change, which forces a new pass.
        if (m_searchPhrase != lower) {
            m_countryMatches.clear();
            for (const Entry &other : m_rows) {
                if (matches(other.text, lower))
                    m_countryMatches.insert(other.text.code, true);
            }
            m_searchPhrase = lower;
        }
        // A country header is visible when any displayed row with its code matches, including the
        // header itself.
        return m_countryMatches.value(entry.text.code);
    }
    return matches(entry.text, lower);
}

void ServerListRows::applyFavorites(Servers &list, const QStringList &favorites)
{
    struct Favorite
    {
        QString text;
        bool code;
        bool ip;
        bool host;
    };
    QVector<Favorite> entries;
    entries.reserve(favorites.size());
    for (const QString &entry : favorites)
        entries.append({entry, Server::isCountryCode(entry),
                        NetworkUtils::isValidIPv4Address(entry), Server::isHostName(entry)});
    for (Server &server : list) {
        bool favorite = false;
        for (const Favorite &entry : qAsConst(entries)) {
            // The first stored entry that matches decides; a server that matches none gets its
            // flag cleared, so stale flags do not survive.
            favorite =
                (entry.code && server.countryServer() && server.countryCode() == entry.text) ||
                (entry.ip && entry.text == server.ip()) ||
                (entry.host && entry.text == server.name());
            if (favorite)
                break;
        }
        server.setFavorite(favorite);
    }
}

ServerListRows::SearchText ServerListRows::searchText(const Server &server)
{
    return {server.countryName().toLower(), server.city().toLower(), server.name().toLower(),
            server.countryCode().toLower()};
}

bool ServerListRows::matches(const SearchText &text, const QString &lowerPhrase)
{
    // The country code is not searched, only the country name, city and name.
    return text.countryName.contains(lowerPhrase) || text.city.contains(lowerPhrase) ||
           text.name.contains(lowerPhrase);
}

void ServerListRows::countRow(const Entry &entry, int delta)
{
    // A code seen for the first time starts at 0, so the count stays right after inserts and
    // removes of equal size.
    m_rowsByCountry[entry.text.code] += delta;
}
