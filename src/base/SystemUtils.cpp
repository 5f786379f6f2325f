/*
 * Reads the interface list from getifaddrs and keeps interfaces that are up and have an IPv4
 * address. It returns either the address of one named interface or a line of text for each
 * interface.
 */
#include "base/SystemUtils.h"

#include <arpa/inet.h>
#include <cstdio>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

std::string SystemUtils::ipAddressByInterface(const std::string &interfaceName)
{
    struct ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0) {
        std::perror("getifaddrs");
        return std::string();
    }
    std::string result;
    for (struct ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // Entries without an address or of another family are skipped, so an interface appears
        // once for each IPv4 address it has.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto *address = reinterpret_cast<const struct sockaddr_in *>(entry->ifa_addr);
        if (!::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            continue;
        const std::string name = entry->ifa_name ? entry->ifa_name : "";
        if (interfaceName.empty()) {
            // Loopback interfaces are left out of the listing unless their name starts with
            // "utun".
            if (name.rfind("utun", 0) == 0 || !(entry->ifa_flags & IFF_LOOPBACK))
                result += "Interface: " + name + " IP Address: " + text + "\n";
            continue;
        }
        // The named interface's first IPv4 address wins; the list is still freed after the break.
        if (name == interfaceName) {
            result = text;
            break;
        }
    }
    ::freeifaddrs(list);
    return result;
}

bool SystemUtils::vpnConnectionAlreadyExists()
{
    return false;
}
