/*
 * Registers the shared record types with the meta-type system and with QML;
 * QmlBridge::registerQmlComponentsAndTypes() calls this.
 */
#include "app/QmlTypes.h"

#include "records/ConnectionState.h"
#include "records/DnsType.h"
#include "records/NetworkProtocol.h"

#include <QtQml>

void QmlTypes::registerRecordTypes()
{
    qRegisterMetaType<ConnectionState::Id>();
    // A second meta-type name for the same enum, so a signal or property that spells the type
    // Application::Id also resolves.
    qRegisterMetaType<ConnectionState::Id>("Application::Id");
    qmlRegisterType<ConnectionState>("ConnectionState", 1, 0, "ConnectionState");

    qRegisterMetaType<DnsType::Value>();
    qmlRegisterUncreatableMetaObject(DnsType::staticMetaObject, "VpnQmlTypes", 1, 0, "DnsType",
                                     QStringLiteral("Error: only enums"));

    qRegisterMetaType<NetworkProtocol::Value>();
    qmlRegisterUncreatableMetaObject(NetworkProtocol::staticMetaObject, "VpnQmlTypes", 1, 0,
                                     "NetworkProtocol", QStringLiteral("Error: only enums"));
}
