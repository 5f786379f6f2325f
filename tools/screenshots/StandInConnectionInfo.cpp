/*
 * Moves the inherited clock forward by an accumulated offset so pages show chosen connection
 * times.
 */
#include "StandInConnectionInfo.h"

StandInConnectionInfo::StandInConnectionInfo(QObject *parent) : VpnConnectionInfo(parent)
{
    setObjectName(QStringLiteral("StandInConnectionInfo"));
}

void StandInConnectionInfo::advanceClock(qint64 seconds)
{
    // Offsets add up: two calls with 60 give 120 s.
    m_offsetSeconds += seconds;
    onOnlineActivityTimerEvent();
}

QDateTime StandInConnectionInfo::currentDateTime() const
{
    return VpnConnectionInfo::currentDateTime().addSecs(m_offsetSeconds);
}
