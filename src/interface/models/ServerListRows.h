// The rows of one server list, without the model machinery: the header rows a rebuild
// shows, the rows an expansion inserts or a collapse removes, and the search matching.
// ServerListModel wraps every change of the rows in the begin/end brackets a view needs.
#pragma once

#include "servers/Server.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// One displayed row: the server and the lower-case texts a search looks at.
struct ServerListRowSearchText
{
    QString countryName;
    QString city;
    QString name;
    QString code;
};
struct ServerListRowEntry
{
    Server server;
    ServerListRowSearchText text;
};
// Every member is relocatable: inserting and removing rows in the middle of thousands of
// rows then moves memory instead of assigning each row.
Q_DECLARE_TYPEINFO(ServerListRowSearchText, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(ServerListRowEntry, Q_MOVABLE_TYPE);

class ServerListRows
{
public:
    // The kind of list, fixed at construction.
    enum Feature
    {
        Recommended = 1,
        AllServers = 2,
        Recent = 3,
    };

    // What an expansion or a collapse of one header amounts to.
    struct Expansion
    {
        enum Outcome
        {
            NotExpandable, // the list has no groups
            NotFound,      // no displayed row has the header's id
            NothingToDo,   // the header already is in the requested state
            NoMembers,     // the group has no members to show or hide
            Insert,        // insert members below row
            Remove,        // remove members.size() rows below row
        };
        Outcome outcome = NothingToDo;
        int row = -1;
        Servers members;
        // Where the members stand in the all-servers list, when they come from it.
        QVector<int> indexes;
    };

    static const QString favoritesKey; // "*1"
    static const QString recentKey;    // "*2"

    explicit ServerListRows(Feature feature);

    Feature feature() const { return m_feature; }
    bool expandable() const { return m_feature == AllServers || m_feature == Recent; }

    int size() const { return m_rows.size(); }
    const Server &at(int row) const { return m_rows.at(row).server; }
    bool contains(int row) const { return row >= 0 && row < m_rows.size(); }
    Servers rows() const;
    const Servers &allServers() const { return m_allServers; }
    const Servers &topLevelRows() const { return m_topLevelRows; }

    bool favoritesExpanded() const { return m_favoritesExpanded; }
    bool recentExpanded() const { return m_recentExpanded; }
    void setRecentExpanded(bool expanded) { m_recentExpanded = expanded; }
    bool flatList() const { return m_flatList; }
    void setFlatList(bool flat) { m_flatList = flat; }

    // Stores a copy of the list, with favourite flags from favorites, as the all-servers
    // list and returns the rows to show: the servers themselves (Recommended), one header
    // per country (AllServers) or the favourites and recent headers (Recent).
    Servers rebuild(const Servers &list, const QStringList &favorites, const QString &favoritesName,
                    const QString &recentName);
    // Takes the displayed rows as the top-level rows.
    void takeTopLevelRows();

    // Inserts servers before row; allIndexes, when given, are their places in the
    // all-servers list (their search texts are known already).
    void insert(int row, const Servers &servers, const QVector<int> &allIndexes = {});
    void remove(int row, int count);

    // The first displayed row with the id, searching from hint on and then from the top
    // (a good hint makes the search short); -1 when none.
    int findRowById(const QString &id, int hint = 0) const;
    // The first entry of the all-servers list whose id or name equals id; -1 when none.
    int findAllServersIndex(const QString &id) const;
    // The first displayed country server with the given country code; -1 when none.
    int findHeaderRow(const QString &countryCode) const;
    // How many displayed rows carry the country code (case ignored).
    int countryRowCount(const QString &countryCode) const;

    // Decides what expanding (or collapsing) the header with the id does, and records
    // the new state of the favourites or recent header. recentServers gives the members
    // of the recent group.
    Expansion prepareExpansion(const QString &id, bool expand,
                               const std::function<Servers()> &recentServers, int hint = 0);

    // Sets or clears the favourite flag of the servers with the address, everywhere.
    void setFavorite(const QString &ip, bool set);
    // Renames the favourites and recent headers; returns the rows renamed.
    QVector<int> renameHeaders(const QString &favoritesName, const QString &recentName);

    // Whether the row matches the search phrase (already simplified, not empty).
    bool visible(int row, const QString &phrase) const;
    // The displayed rows that match the search phrase (already simplified, not empty), in
    // row order: visible() for every row at once.
    QVector<int> visibleRows(const QString &phrase) const;

    // The same favourite marking as Server::updateServerListFromFavorites, with every
    // stored entry classified once instead of once per server.
    static void applyFavorites(Servers &list, const QStringList &favorites);

private:
    using SearchText = ServerListRowSearchText;
    using Entry = ServerListRowEntry;

    static SearchText searchText(const Server &server);
    static bool matches(const SearchText &text, const QString &lowerPhrase);
    bool visibleLower(int row, const QString &lowerPhrase) const;
    void countRow(const Entry &entry, int delta);
    void invalidateSearch() { m_searchPhrase.clear(); }

    Feature m_feature;
    QVector<Entry> m_rows;
    Servers m_topLevelRows;
    Servers m_allServers;
    QVector<SearchText> m_allTexts;
    // Indexes into m_allServers per lower-case country code, in list order.
    QHash<QString, QVector<int>> m_allByCountry;
    // Displayed rows per lower-case country code.
    QHash<QString, int> m_rowsByCountry;
    bool m_favoritesExpanded = false;
    bool m_flatList = false;
    bool m_recentExpanded = false;

    // Search cache: the phrase it holds and, per lower-case country code, whether any
    // displayed row of that country matches it.
    mutable QString m_searchPhrase;
    mutable QHash<QString, bool> m_countryMatches;
};
