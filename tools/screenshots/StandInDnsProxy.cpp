/*
 * Always reports running, and emits a threat signal for any domain on request.
 */
#include "StandInDnsProxy.h"

StandInDnsProxy::StandInDnsProxy(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("StandInDnsProxy"));
}

void StandInDnsProxy::reportThreat(const QString &domain)
{
    emit newThreatDetected(domain);
}
