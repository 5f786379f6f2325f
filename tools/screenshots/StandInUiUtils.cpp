/*
 * Records openUrl and openLogFolder calls instead of acting on them and announces callsChanged;
 * flag sources come from the real UiUtils.
 */
#include "StandInUiUtils.h"

#include "base/UiUtils.h"

StandInUiUtils::StandInUiUtils(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("StandInUiUtils"));
}

void StandInUiUtils::clearCalls()
{
    m_calls.clear();
    emit callsChanged();
}

bool StandInUiUtils::openUrl(const QString &link)
{
    m_calls.append(QStringLiteral("openUrl:") + link);
    emit callsChanged();
    // Reports success without opening anything.
    return true;
}

void StandInUiUtils::openLogFolder()
{
    m_calls.append(QStringLiteral("openLogFolder"));
    emit callsChanged();
}

QString StandInUiUtils::countryFlagSource(const QString &countryCode) const
{
    // Delegated, so pages show real flag images.
    return UiUtils::instance()->countryFlagSource(countryCode);
}
