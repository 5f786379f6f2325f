// One server list of the interface as a flat list model: recommended servers, all servers
// grouped by country, or the favourite and recent servers. A group is a header row;
// expanding it inserts its servers directly below it. The model also keeps the user's
// current choice of server or country and announces it.
#pragma once

#include "interface/models/ServerListRows.h"
#include "servers/Server.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>

class ServerListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString locationText READ locationText NOTIFY locationTextChanged)
    Q_PROPERTY(
        QString locationImageSource READ locationImageSource NOTIFY locationImageSourceChanged)
    Q_PROPERTY(QString serverIp READ serverIp NOTIFY serverIpChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    using Feature = ServerListRows::Feature;
    static constexpr Feature Recommended = ServerListRows::Recommended;
    static constexpr Feature AllServers = ServerListRows::AllServers;
    static constexpr Feature Recent = ServerListRows::Recent;

    enum Roles
    {
        IdRole = Qt::UserRole,
        CountryServerRole,
        CountryRole,
        CountryNameRole,
        CityRole,
        NameRole,
        FavoriteRole,
        ServiceHeaderRole,
        ServiceItemRole,
        CountryFlagSourceRole,
        SearchFieldRole,
    };

    ServerListModel(const QString &objectName, Feature feature, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    Feature feature() const { return m_rows.feature(); }
    QString currentId() const { return m_currentId; }
    Servers sourceServerList() const { return m_rows.allServers(); }
    Servers displayedServers() const { return m_rows.rows(); }
    Servers topLevelServers() const { return m_rows.topLevelRows(); }
    bool serverAnnounced() const { return m_serverAnnounced; }

    static int maxAllowedItems(Feature feature);
    static QString favoriteServersName();
    static QString recentServersName();
    // Forgets the values announced so far by all models (they are shared by the process).
    static void resetAnnouncedValues();

    QString locationText() const;
    QString locationImageSource() const;
    QString serverIp() const;
    // True when the model HAS rows: the views show their list while it is true.
    bool isEmpty() const { return m_rows.size() > 0; }

    Q_INVOKABLE void updateCurrentServer(const QString &serverId, bool notify = true);
    Q_INVOKABLE void expandCurrentItem(const QString &serverId, bool expand);
    Q_INVOKABLE void expandAll();
    Q_INVOKABLE void collapseAll();
    Q_INVOKABLE void setFavorite(const QString &serverId, bool set = true);
    Q_INVOKABLE bool expandableModel() const { return m_rows.expandable(); }
    Q_INVOKABLE bool attrExpandable(int indexOfThisDelegate) const;
    Q_INVOKABLE QString attrCountryFlagSource(int indexOfThisDelegate) const;
    Q_INVOKABLE QString attrBasicLabelText(int indexOfThisDelegate) const;
    Q_INVOKABLE bool attrFavoriteIconVisible(int indexOfThisDelegate) const;
    Q_INVOKABLE bool attrVisible(int indexOfThisDelegate, const QString &searchPhrase) const;
    // The rows attrVisible finds visible for the phrase, in row order: one call filters
    // the whole list for a view (every row for an empty phrase).
    Q_INVOKABLE QVariantList visibleRows(const QString &searchPhrase) const;

    void updateRecentServers(bool expand);

public slots:
    void createServerList(const Servers &serverList, bool notyfy = true);
    void setServerList(const Servers &serverList);
    void createRecentServerList(const Servers &serverList);
    void appendRecentServer(const Server &server);

signals:
    void locationTextChanged(QString locationText);
    void locationImageSourceChanged(QString locationImageSource);
    void serverIpChanged(QString ip);
    void isEmptyChanged(bool empty);
    void searchCountry(QString countryCode, QString locationImageSource);
    void expandableStateChanged(QString srvId, bool expand);

protected slots:
    void onLanguageChanged();

private:
    struct Announced
    {
        QString locationText;
        QString locationImageSource;
        QString serverIp;
    };
    static Announced &announced();

    QVariant roleData(int row, int role) const;
    const Server *currentServer() const;
    void emitSignals();
    // Expands or collapses one header; false when nothing changed.
    bool changeExpansion(const QString &serverId, bool expand, int hint);
    // Expands or collapses every group, with one change notice for all rows.
    void setAllExpanded(bool expand);
    void insertServers(int row, const Servers &servers, const QVector<int> &indexes = {});
    // One change notice over every row: a view re-reads the rows it shows.
    void notifyUpdateModelData();
    Servers recentServers() const;
    void logInfo(const QString &text) const;
    void logWarning(const QString &text) const;

    const QString m_searchKey = QStringLiteral("<search>");
    QString m_currentId;
    ServerListRows m_rows;
    bool m_serverAnnounced = false;
};
