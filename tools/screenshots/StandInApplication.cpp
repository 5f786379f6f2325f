/*
 * Stands in for the application object. Each invokable records its call as a string in m_calls and
 * announces callsChanged, so a test can read the calls or count them. Only setFavorite also acts,
 * forwarding to the view models. The account shown is built once from a fixed JSON reply.
 */
#include "StandInApplication.h"

#include "api/Account.h"
#include "api/WireGuardAccount.h"
#include "interface/models/ClassicViewModels.h"

// The account is parented to this object and lives as long as it does.
StandInApplication::StandInApplication(ClassicViewModels *models, QObject *parent)
    : QObject(parent), m_models(models),
      m_account(
          new Account(WireGuardAccount(QByteArrayLiteral(
                          R"({"data":{"id":1001,"username":"demo","status":"Active",)"
                          R"("updated":"2026-06-01 12:00:00","created":"2026-01-01 10:00:00"}})")),
                      this))
{
    setObjectName(QStringLiteral("StandInApplication"));
}

void StandInApplication::clearCalls()
{
    m_calls.clear();
    emit callsChanged();
}

int StandInApplication::count(const QString &name) const
{
    // Counts exact matches and calls recorded with arguments after a ':'. For example,
    // count("setFavorite") matches "setFavorite:42,true", but count("set") matches neither.
    int result = 0;
    for (const QString &call : m_calls)
        result += call == name || call.startsWith(name + QLatin1Char(':')) ? 1 : 0;
    return result;
}

QObject *StandInApplication::account() const
{
    return m_account;
}

void StandInApplication::checkForNewUpdate()
{
    record(QStringLiteral("checkForNewUpdate"));
}

void StandInApplication::startUpdateProcess()
{
    record(QStringLiteral("startUpdateProcess"));
}

void StandInApplication::scheduleMinimizedMessage()
{
    record(QStringLiteral("scheduleMinimizedMessage"));
}

void StandInApplication::setFavorite(const QString &serverId, bool set)
{
    record(QStringLiteral("setFavorite:%1,%2")
               .arg(serverId, set ? QStringLiteral("true") : QStringLiteral("false")));
    // The models are optional; without them only the call is recorded.
    if (m_models)
        m_models->setFavorite(serverId, set);
}

void StandInApplication::loginPassed()
{
    record(QStringLiteral("loginPassed"));
}

void StandInApplication::logout()
{
    record(QStringLiteral("logout"));
}

void StandInApplication::onExitActionClicked()
{
    record(QStringLiteral("onExitActionClicked"));
}

void StandInApplication::requestWirequardData()
{
    record(QStringLiteral("requestWirequardData"));
}

void StandInApplication::record(const QString &call)
{
    m_calls.append(call);
    emit callsChanged();
}
