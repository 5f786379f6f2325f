#pragma once

// The QML registrations of the shared records, in one place above the layers that define
// them: ConnectionState (module "ConnectionState" 1.0, with the meta type also registered
// as "Application::Id"), and the enumerations DnsType and NetworkProtocol (module
// "VpnQmlTypes" 1.0, not creatable).
class QmlTypes
{
public:
    static void registerRecordTypes();
};
