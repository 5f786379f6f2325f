/*
 * Builds the three server list models, publishes them to QML under fixed names and keeps their
 * favourite marks in step; initialize must run before setContextProperty, or the context is given
 * null models.
 */
#include "interface/models/ClassicViewModels.h"

#include "interface/models/ServerListModel.h"

#include <QQmlContext>
#include <QQmlEngine>

void ClassicViewModels::initialize(QObject *parent)
{
    m_recomendedServersModel = new ServerListModel(QStringLiteral("RecomendedServersModel"),
                                                   ServerListModel::Recommended, parent);
    m_allServerModel =
        new ServerListModel(QStringLiteral("ServerListModel"), ServerListModel::AllServers, parent);
    m_recentServersModel =
        new ServerListModel(QStringLiteral("RecentServersModel"), ServerListModel::Recent, parent);
}

void ClassicViewModels::setContextProperty(QQmlEngine *engine)
{
    // Without an engine nothing is published.
    if (!engine)
        return;
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("recomendedServersModel"), m_recomendedServersModel);
    context->setContextProperty(QStringLiteral("serverListModel"), m_allServerModel);
    context->setContextProperty(QStringLiteral("recentServersModel"), m_recentServersModel);
}

void ClassicViewModels::setFavorite(const QString &serverId, bool set)
{
    // Each model keeps its own rows, so a mark must be set in all three; models not yet created
    // are skipped.
    for (ServerListModel *model :
         {m_recomendedServersModel, m_allServerModel, m_recentServersModel}) {
        if (model)
            model->setFavorite(serverId, set);
    }
}
