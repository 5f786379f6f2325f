/*
 * Makes DnsType's enums usable from QML as the uncreatable type DnsType in VpnQmlTypes 1.0, and
 * makes Value usable in queued signals.
 */
#include "DnsType.h"

#include <QtQml>

void DnsType::registerQmlType()
{
    qRegisterMetaType<DnsType::Value>();
    qmlRegisterUncreatableMetaObject(DnsType::staticMetaObject, "VpnQmlTypes", 1, 0, "DnsType",
                                     QStringLiteral("Error: only enums"));
}
