/*
 * Gives the display name of a tunnel protocol number, e.g. toString(WireGuard, true) returns
 * "wireguard"; numbers outside the enum give an empty text either way.
 */
#include "records/NetworkProtocol.h"

QString NetworkProtocol::toString(int value, bool lowerCase)
{
    QString text;
    switch (value) {
    case OpenVpnUdp:
        text = QStringLiteral("OpenVPN (UDP)");
        break;
    case OpenVpnTcp:
        text = QStringLiteral("OpenVPN (TCP)");
        break;
    case Stealth:
        text = QStringLiteral("Stealth");
        break;
    case WireGuard:
        text = QStringLiteral("WireGuard");
        break;
    default:
        break;
    }
    return lowerCase ? text.toLower() : text;
}
