// Kinds of network connection, with the text forms used in log lines.
#pragma once

#include <QList>
#include <QString>

enum NetworkConnectionType
{
    NetworkConnectionGeneric = 0,
    NetworkConnectionOpenVpnTap = 1,
    NetworkConnectionWintun = 2,
    NetworkConnectionWireGuard = 3
};

QString networkConnectionTypeToString(NetworkConnectionType type);

// The ports in decimal, joined by ", ".
QString networkPortsToString(const QList<unsigned short> &ports);
