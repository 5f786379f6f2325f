// Numeric IP addresses as the root-side programs accept them from outside: a plain
// dotted-quad IPv4 address (four decimal parts, no leading zeros, no short forms) or an
// IPv6 address; never a host name, a scope id, a mask or anything around the address.
#pragma once

#include <QHostAddress>
#include <QString>

class NumericAddress
{
public:
    NumericAddress() = delete;

    // True when text is one plain numeric address; address receives it.
    static bool parse(const QString &text, QHostAddress *address);
    // parse, and the address names a single host: not the unspecified address, not
    // multicast, not the IPv4 broadcast address.
    static bool parseHost(const QString &text, QHostAddress *address);
    // A network in the form ADDRESS/BITS with a plain numeric address and a prefix length
    // that fits its family (IPv6 only when allowIpv6).
    static bool parseNetwork(const QString &text, bool allowIpv6, QHostAddress *address,
                             int *prefixLength);
};
