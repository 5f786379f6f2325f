#pragma once

#include <string>

// Queries of the system's network interfaces.
class SystemUtils
{
public:
    SystemUtils() = delete;

    // With a name: the IPv4 address of that interface when it is up, else empty.
    // Without: one "Interface: NAME IP Address: ADDRESS" line per usable interface.
    static std::string ipAddressByInterface(const std::string &interfaceName);
    // Always false on Linux.
    static bool vpnConnectionAlreadyExists();
};
