#pragma once

#include "servers/Server.h"

#include <QStringList>

// The rule of the "Recent" list: the last three distinct servers connected to, oldest
// first, stored by their storage ids (the server's name, or its address when that is not
// an IPv4 address).
class RecentServers
{
public:
    RecentServers() = delete;

    static constexpr int maxCount = 3;

    static QString storageId(const Server &server);
    // The ids to store after connecting to `server`: `recent` with `server` moved (or added)
    // to the end, the oldest dropped beyond maxCount.
    static QStringList afterConnecting(const Servers &recent, const Server &server);
    // The servers of `all` that the stored ids name, in stored order; ids without a server
    // are skipped. One pass over `all`.
    static Servers find(const QStringList &storedIds, const Servers &all);
};
