/*
 * Records a favorite request as text, then signals it for tests to handle.
 */
#include "FakeQmlApp.h"

void FakeQmlApp::setFavorite(const QString &serverId, bool set)
{
    record(QStringLiteral("setFavorite %1 %2")
               .arg(serverId, set ? QStringLiteral("true") : QStringLiteral("false")));
    emit favoriteRequested(serverId, set);
}
