// The three server list models both looks show: recommended servers, all servers by
// country, and the favourite and recent servers.
#pragma once

#include <QString>

class QObject;
class QQmlEngine;
class ServerListModel;

class ClassicViewModels
{
public:
    ClassicViewModels() = default;

    // Creates the three models as children of parent.
    void initialize(QObject *parent);
    // Publishes the models on the engine's root context.
    void setContextProperty(QQmlEngine *engine);
    // Sets or clears the favourite mark in all three models.
    void setFavorite(const QString &serverId, bool set);

    ServerListModel *recomendedServersModel() const { return m_recomendedServersModel; }
    ServerListModel *allServerModel() const { return m_allServerModel; }
    ServerListModel *recentServersModel() const { return m_recentServersModel; }

private:
    ServerListModel *m_allServerModel = nullptr;
    ServerListModel *m_recentServersModel = nullptr;
    ServerListModel *m_recomendedServersModel = nullptr;
};
