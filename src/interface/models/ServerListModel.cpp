/*
 * Turns a server list into rows for one of three features (recommended servers, all servers, or
 * the favourite and recent groups), opens and closes group headers, follows the current server and
 * announces its location text, flag and address. Row storage, grouping and search sit in m_rows;
 * this class wraps each row change in Qt's insert and remove notices. The announced values are
 * static and shared by every instance, so a value one model has announced is not announced again
 * by another. createServerList must run before the current-server queries, because
 * updateCurrentServer resolves ids against the rows.
 */
#include "interface/models/ServerListModel.h"

#include "base/Env.h"
#include "base/Log.h"
#include "base/NetworkUtils.h"
#include "base/UiUtils.h"
#include "servers/Location.h"
#include "servers/RecentServers.h"
#include "settings/GeneralSettings.h"

#include <QRegularExpression>
#include <QtDebug>

ServerListModel::ServerListModel(const QString &objectName, Feature feature, QObject *parent)
    : QAbstractListModel(parent), m_rows(feature)
{
    setObjectName(objectName);
    // Only the Recent model reacts, by renaming its headers.
    connect(Env::instance(), &Env::languageChanged, this, &ServerListModel::onLanguageChanged);
}

// ---- model interface ---------------------------------------------------------------------

int ServerListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ServerListModel::data(const QModelIndex &index, int role) const
{
    // Only column 0 holds data; invalid indexes and other columns give an empty value.
    if (!index.isValid() || index.column() != 0)
        return {};
    return roleData(index.row(), role);
}

QVariant ServerListModel::roleData(int row, int role) const
{
    // The delegate helpers call roleData directly, so it checks the row itself; an out-of-range
    // row gives an empty value.
    if (!m_rows.contains(row))
        return {};
    const Server &server = m_rows.at(row);
    switch (role) {
    case IdRole:
        return server.id();
    case CountryServerRole:
        // In a flat list every row reports true, whatever the server's own flag says.
        return m_rows.flatList() || server.countryServer();
    case CountryRole:
        return server.countryCode().toLower();
    case CountryNameRole:
        return server.countryName();
    case CityRole:
        return server.city();
    case NameRole:
        return server.name();
    case FavoriteRole:
        return server.favorite();
    case ServiceHeaderRole:
        return server.serviceServer();
    case ServiceItemRole:
        // Only in the Recent model is a row that is not a header an item of a group.
        return feature() == Recent && !server.serviceServer();
    case CountryFlagSourceRole:
        return UiUtils::instance()->countryFlagSource(server.countryCode());
    case SearchFieldRole:
        return QString("%1:%2:%3:%4")
            .arg(server.countryName(), server.city(), server.name(), server.ip())
            .toLower();
    default:
        return {};
    }
}

QHash<int, QByteArray> ServerListModel::roleNames() const
{
    // These are the names QML delegates bind to; renaming one breaks those bindings.
    static const QHash<int, QByteArray> names = {
        {IdRole, "Id"},
        {CountryServerRole, "CountryServer"},
        {CountryRole, "Country"},
        {CountryNameRole, "CountryName"},
        {CityRole, "City"},
        {NameRole, "Name"},
        {FavoriteRole, "Favorite"},
        {ServiceHeaderRole, "ServiceHeader"},
        {ServiceItemRole, "ServiceItem"},
        {CountryFlagSourceRole, "CountryFlagSource"},
        {SearchFieldRole, "SearchField"},
    };
    return names;
}

bool ServerListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // A start row outside the list, a count below 1 or a child parent refuses the call.
    if (parent.isValid() || !m_rows.contains(row) || count <= 0)
        return false;
    // The count is clipped at the end: with 5 rows, removeRows(3, 10) gives last 4 and removes
    // rows 3 and 4.
    const int last = std::min(row + count, m_rows.size()) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    m_rows.remove(row, last - row + 1);
    endRemoveRows();
    return true;
}

void ServerListModel::insertServers(int row, const Servers &servers, const QVector<int> &indexes)
{
    // An empty insert is skipped, since it would open the range row to row - 1.
    if (servers.isEmpty())
        return;
    beginInsertRows(QModelIndex(), row, row + servers.size() - 1);
    m_rows.insert(row, servers, indexes);
    endInsertRows();
}

void ServerListModel::notifyUpdateModelData()
{
    // One notice spans all rows and names no roles, so views refresh every role.
    if (m_rows.size() > 0)
        emit dataChanged(index(0), index(m_rows.size() - 1));
}

// ---- names and shared values ----------------------------------------------------------

int ServerListModel::maxAllowedItems(Feature feature)
{
    // Only the Recommended feature has a cap, 8; every other feature gets -1.
    return feature == Recommended ? 8 : -1;
}

QString ServerListModel::favoriteServersName()
{
    // Translated on each call, so onLanguageChanged can rename headers with the new texts.
    return tr("Favorite Servers");
}

QString ServerListModel::recentServersName()
{
    return tr("Recent Servers");
}

ServerListModel::Announced &ServerListModel::announced()
{
    // One set of values for the whole process: emitSignals of every instance compares against it.
    static Announced values;
    return values;
}

void ServerListModel::resetAnnouncedValues()
{
    // After a reset the next emitSignals of any model announces all three values again.
    announced() = Announced();
}

// ---- rebuild ---------------------------------------------------------------------------

void ServerListModel::createServerList(const Servers &serverList, bool notyfy)
{
    GeneralSettings *settings = GeneralSettings::instance();
    // The row store rebuilds from the servers, the stored favourites and the header names and
    // returns the rows to show.
    const Servers shown = m_rows.rebuild(serverList, settings->favorites(), favoriteServersName(),
                                         recentServersName());
    // All old rows go, then the new ones come, each step with its own notice.
    removeRows(0, rowCount());
    insertServers(0, shown);
    m_rows.takeTopLevelRows();

    // The header states outlive a rebuild: show the members of an expanded group again,
    // so that the rows agree with the states.
    if (feature() == Recent) {
        if (m_rows.favoritesExpanded()) {
            Servers favorites;
            for (const Server &server : m_rows.allServers()) {
                if (server.favorite())
                    favorites.append(server);
            }
            insertServers(m_rows.findHeaderRow(ServerListRows::favoritesKey) + 1, favorites);
        }
        if (m_rows.recentExpanded())
            insertServers(m_rows.findHeaderRow(ServerListRows::recentKey) + 1, recentServers());
    }

    QString id = settings->currentServerId();
    // Until this model has announced an address, a Recommended model with no stored choice takes
    // its first row as the default.
    if (!m_serverAnnounced && id.isEmpty() && feature() == Recommended && m_rows.size() > 0) {
        id = m_rows.at(0).id();
        logInfo(QStringLiteral("Default location not set, switching to the nearest server"));
    }
    updateCurrentServer(id, notyfy);
    emit isEmptyChanged(isEmpty());

    // While the All Servers model has announced nothing, a stored id that is not a country code is
    // sent out as it is, resolved or not.
    if (feature() == AllServers && !m_serverAnnounced) {
        const QString stored = settings->currentServerId();
        if (!stored.isEmpty() && !Location::isCountryCode(stored)) {
            logInfo(QString("Force emit notification: %1").arg(stored));
            emit serverIpChanged(stored);
        }
    }
}

void ServerListModel::setServerList(const Servers &serverList)
{
    // The flat mark is set before the rebuild, so the new rows are built flat.
    m_rows.setFlatList(true);
    removeRows(0, rowCount());
    createServerList(serverList, true);
}

void ServerListModel::createRecentServerList(const Servers &serverList)
{
    // Only the Recent model takes this list; country rows are left out.
    if (feature() != Recent)
        return;
    Servers servers;
    for (const Server &server : serverList) {
        if (!server.countryServer())
            servers.append(server);
    }
    createServerList(servers, true);
}

// ---- current choice ----------------------------------------------------------------------

void ServerListModel::updateCurrentServer(const QString &serverId, bool notify)
{
    // An empty id keeps the current choice.
    if (serverId.isEmpty())
        return;
    QString id = serverId;
    // An address becomes the name of the first row with that address, if that server is valid; the
    // host-name step below then maps the name back to that row's address.
    if (NetworkUtils::isValidIPv4Address(id)) {
        for (int row = 0; row < m_rows.size(); ++row) {
            const Server &server = m_rows.at(row);
            if (server.ip() == id) {
                if (server.isValid())
                    id = server.name();
                break;
            }
        }
    }

    // A UUID or country code starts a country search rather than choosing a server: the current id
    // becomes the search key and searchCountry carries the code and its flag; an unknown country
    // changes nothing, and in both cases nothing else is announced.
    if (Server::stringIsUuid(id) || Server::isCountryCode(id)) {
        QString country;
        const int row = m_rows.findRowById(id);
        if (row >= 0) {
            country = m_rows.at(row).countryCode();
        } else if (Server::isCountryCode(id)) {
            const QString lower = id.toLower();
            for (int i = 0; i < m_rows.size(); ++i) {
                if (m_rows.at(i).countryCode().toLower() == lower) {
                    country = m_rows.at(i).countryCode();
                    break;
                }
            }
        }
        if (!country.isEmpty()) {
            m_currentId = m_searchKey;
            emit searchCountry(country, UiUtils::instance()->countryFlagSource(country));
        }
        return;
    }

    // An id of digits only is a position in the full server list: "2" takes the address of the
    // third server; a number past the end leaves the id unchanged.
    static const QRegularExpression position(QStringLiteral("\\A\\d*\\z"));
    if (position.match(id).hasMatch()) {
        bool ok = false;
        const qlonglong number = id.toLongLong(&ok);
        if (ok && number < m_rows.allServers().size())
            id = m_rows.allServers().at(int(number)).ip();
    }
    if (NetworkUtils::isValidIPv4Address(id)) {
        m_currentId = id;
    } else if (m_rows.size() == 0) {
        return;
    } else if (Server::isHostName(id)) {
        m_currentId = id;
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).name() == id) {
                m_currentId = m_rows.at(row).ip();
                break;
            }
        }
    } else {
        // Any other id falls back to the first row's id.
        m_currentId = m_rows.at(0).id();
    }
    // An id that resolves to no server, or to one without an address, announces nothing.
    if (serverIp().isEmpty())
        return;
    if (notify)
        emitSignals();
}

const Server *ServerListModel::currentServer() const
{
    // Shown rows are searched first, then the full list, so a server not among the shown rows
    // still resolves.
    const int row = m_rows.findRowById(m_currentId);
    if (row >= 0)
        return &m_rows.at(row);
    const int index = m_rows.findAllServersIndex(m_currentId);
    if (index >= 0)
        return &m_rows.allServers().at(index);
    return nullptr;
}

QString ServerListModel::locationText() const
{
    // During a country search the location reads "Search".
    if (m_currentId == m_searchKey)
        return tr("Search");
    const Server *server = currentServer();
    return server ? server->countryAndCity() : tr("Not selected");
}

QString ServerListModel::locationImageSource() const
{
    const Server *server = currentServer();
    return server ? UiUtils::instance()->countryFlagSource(server->countryCode()) : QString();
}

QString ServerListModel::serverIp() const
{
    const Server *server = currentServer();
    return server ? server->ip() : QString();
}

void ServerListModel::emitSignals()
{
    // Each value is emitted only when it differs from the shared one; only a new address marks
    // this model as announced, which ends createServerList's default pick and its forced notice.
    Announced &last = announced();
    const QString text = locationText();
    if (text != last.locationText) {
        last.locationText = text;
        emit locationTextChanged(text);
    }
    const QString image = locationImageSource();
    if (image != last.locationImageSource) {
        last.locationImageSource = image;
        emit locationImageSourceChanged(image);
    }
    const QString ip = serverIp();
    if (ip != last.serverIp) {
        last.serverIp = ip;
        emit serverIpChanged(ip);
        m_serverAnnounced = true;
    }
}

// ---- groups ----------------------------------------------------------------------------

bool ServerListModel::changeExpansion(const QString &serverId, bool expand, int hint)
{
    // The row store decides the change; hint is the row its header search starts from, and recent
    // servers are handed over as a function for it to call.
    const ServerListRows::Expansion change = m_rows.prepareExpansion(
        serverId, expand, [this]() { return recentServers(); }, hint);
    switch (change.outcome) {
    case ServerListRows::Expansion::NotExpandable:
        logWarning(QStringLiteral("This model can't be expanded!"));
        return false;
    case ServerListRows::Expansion::NotFound:
        logWarning(QString("Can't find server '%1' for expandable operation: %2")
                       .arg(serverId)
                       .arg(expand ? 1 : 0));
        return false;
    case ServerListRows::Expansion::NothingToDo:
        return false;
    case ServerListRows::Expansion::NoMembers:
        logInfo(QString("Can't find servers for expandable operation, list is empty for server "
                        "'%1'")
                    .arg(serverId));
        return false;
    case ServerListRows::Expansion::Insert:
        // Members sit just below their header, so removal takes as many rows after it as there are
        // members.
        insertServers(change.row + 1, change.members, change.indexes);
        return true;
    case ServerListRows::Expansion::Remove:
        removeRows(change.row + 1, change.members.size());
        return true;
    }
    return false;
}

void ServerListModel::expandCurrentItem(const QString &serverId, bool expand)
{
    // Notices go out only when rows changed.
    if (!changeExpansion(serverId, expand, 0))
        return;
    notifyUpdateModelData();
    emit expandableStateChanged(serverId, expand);
}

void ServerListModel::expandAll()
{
    setAllExpanded(true);
}

void ServerListModel::collapseAll()
{
    setAllExpanded(false);
}

void ServerListModel::setAllExpanded(bool expand)
{
    if (!expandableModel())
        return;
    // Headers come in top-level order, so each search starts where the last header was,
    // and one change notice after the last group covers every row.
    QStringList changed;
    // With a header found at row 3, the next search starts at row 4; a header not found gives -1,
    // and the next search starts again at row 0.
    int hint = 0;
    for (const Server &header : m_rows.topLevelRows()) {
        if (changeExpansion(header.id(), expand, hint))
            changed.append(header.id());
        hint = m_rows.findRowById(header.id(), hint) + 1;
    }
    if (changed.isEmpty())
        return;
    notifyUpdateModelData();
    for (const QString &id : qAsConst(changed))
        emit expandableStateChanged(id, expand);
}

// ---- favourites and recent servers -------------------------------------------------------

void ServerListModel::setFavorite(const QString &serverId, bool set)
{
    // The mark goes into the row store first, so every shown row carries it; the favourites group
    // of an expanded Recent model is then kept in step.
    m_rows.setFavorite(serverId, set);
    notifyUpdateModelData();
    if (feature() != Recent || !m_rows.favoritesExpanded())
        return;
    const int row = m_rows.findRowById(serverId);
    const int recentRow = m_rows.findHeaderRow(ServerListRows::recentKey);
    // The favourites group is taken to start at row 0, so its members lie after row 0 and above
    // the recent header, if there is one.
    const bool inFavorites = row > 0 && (recentRow < 0 || row < recentRow);
    if (!set) {
        if (inFavorites)
            removeRows(row, 1);
        return;
    }
    if (inFavorites)
        return; // already shown in the group
    // The id is looked up as an address here; a new favourite goes to row 1, the top of the group.
    const Server server = Server::findServerByIp(m_rows.allServers(), serverId);
    if (!server.isValid()) {
        logInfo(QString("Can't find server with IP '%1'").arg(serverId));
        return;
    }
    insertServers(1, {server});
}

Servers ServerListModel::recentServers() const
{
    // Built afresh on each call from the stored ids and the full list.
    return RecentServers::find(GeneralSettings::instance()->recentServerIds(), m_rows.allServers());
}

void ServerListModel::appendRecentServer(const Server &server)
{
    if (feature() != Recent)
        return;
    // The stored ids are replaced by the list as it stands after connecting to this server; the
    // group is then redrawn in its current state.
    GeneralSettings::instance()->saveRecentServerIds(
        RecentServers::afterConnecting(recentServers(), server));
    updateRecentServers(m_rows.recentExpanded());
}

void ServerListModel::updateRecentServers(bool expand)
{
    m_rows.setRecentExpanded(expand);
    const Servers recent = recentServers();
    const int header = m_rows.findHeaderRow(ServerListRows::recentKey);
    if (header < 0) {
        logInfo(QStringLiteral("Can't find parent item!"));
        return;
    }
    if (expand) {
        // Every row below the recent header is replaced, so this group must be the last one.
        removeRows(header + 1, m_rows.size() - header - 1);
        insertServers(header + 1, recent);
    }
    // A collapsed group only records its state and sends a notice.
    notifyUpdateModelData();
}

void ServerListModel::onLanguageChanged()
{
    if (feature() != Recent)
        return;
    // Only rows whose header text changed get a notice.
    const QVector<int> renamed = m_rows.renameHeaders(favoriteServersName(), recentServersName());
    for (int row : renamed)
        emit dataChanged(index(row), index(row));
}

// ---- delegate attributes -----------------------------------------------------------------

bool ServerListModel::attrExpandable(int indexOfThisDelegate) const
{
    // Items inside a group never expand; other rows follow the model.
    if (roleData(indexOfThisDelegate, ServiceItemRole).toBool())
        return false;
    return expandableModel();
}

QString ServerListModel::attrCountryFlagSource(int indexOfThisDelegate) const
{
    // A plain server row of an expandable model has no flag; group items, country rows and rows of
    // models that do not expand show it.
    if (!roleData(indexOfThisDelegate, ServiceItemRole).toBool() && expandableModel() &&
        !roleData(indexOfThisDelegate, CountryServerRole).toBool())
        return QString();
    return roleData(indexOfThisDelegate, CountryFlagSourceRole).toString();
}

QString ServerListModel::attrBasicLabelText(int indexOfThisDelegate) const
{
    // Country rows of expandable models show the country name; every other row shows the city.
    if (roleData(indexOfThisDelegate, CountryServerRole).toBool() && expandableModel())
        return roleData(indexOfThisDelegate, CountryNameRole).toString();
    return roleData(indexOfThisDelegate, CityRole).toString();
}

bool ServerListModel::attrFavoriteIconVisible(int indexOfThisDelegate) const
{
    // Country rows of expandable models carry no favourite icon.
    return !(roleData(indexOfThisDelegate, CountryServerRole).toBool() && expandableModel());
}

bool ServerListModel::attrVisible(int indexOfThisDelegate, const QString &searchPhrase) const
{
    // Whitespace is simplified first, so a phrase of spaces alone shows every row.
    const QString phrase = searchPhrase.simplified();
    if (phrase.isEmpty())
        return true;
    // A row outside the list stays visible, and the call is logged.
    if (!m_rows.contains(indexOfThisDelegate)) {
        logWarning(QString("Attr, out of index: %1").arg(indexOfThisDelegate));
        return true;
    }
    return m_rows.visible(indexOfThisDelegate, phrase);
}

QVariantList ServerListModel::visibleRows(const QString &searchPhrase) const
{
    const QString phrase = searchPhrase.simplified();
    QVariantList result;
    // Without a phrase every row index is returned in order.
    if (phrase.isEmpty()) {
        result.reserve(m_rows.size());
        for (int row = 0; row < m_rows.size(); ++row)
            result.append(row);
        return result;
    }
    const QVector<int> rows = m_rows.visibleRows(phrase);
    result.reserve(rows.size());
    for (int row : rows)
        result.append(row);
    return result;
}

// ---- logging -----------------------------------------------------------------------------

void ServerListModel::logInfo(const QString &text) const
{
    Log::info(this) << text;
}

void ServerListModel::logWarning(const QString &text) const
{
    Log::warning(this) << text;
}
