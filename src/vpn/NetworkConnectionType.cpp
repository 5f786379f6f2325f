/*
 * Turns connection types and port lists into the text used in log lines.
 */
#include "vpn/NetworkConnectionType.h"

#include <QStringList>

QString networkConnectionTypeToString(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionOpenVpnTap:
        return QStringLiteral("OpenVPN TAP");
    case NetworkConnectionWintun:
        return QStringLiteral("Wintun");
    case NetworkConnectionWireGuard:
        return QStringLiteral("WireGuard");
    // Generic breaks out of the switch and shares the final return, which also covers any value
    // outside the enum.
    case NetworkConnectionGeneric:
        break;
    }
    return QStringLiteral("Generic");
}

QString networkPortsToString(const QList<unsigned short> &ports)
{
    QStringList texts;
    texts.reserve(ports.size());
    for (unsigned short port : ports)
        texts.append(QString::number(port));
    // The ports {80, 443} give "80, 443", and an empty list gives an empty string.
    return texts.join(QStringLiteral(", "));
}
