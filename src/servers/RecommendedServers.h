#pragma once

#include "servers/Server.h"

#include <QStringList>

// The rule that turns latency results ("address:value", in the order they arrived) into
// servers: ranked by latency, servers that never answered (the failure value) left out
// unless none of them answered. Used for the recommended list and for the best server of
// a country.
class RecommendedServers
{
public:
    RecommendedServers() = delete;

    // The servers of `servers` named by the results, best first; ties keep the order of the
    // results. Results that name no server of the list, or that cannot be read, are left
    // out; so are failures, unless every server named failed.
    static Servers ranked(const QStringList &pingResults, const Servers &servers);
    // The ranked servers, the best of each country only, at most `maximum`.
    static Servers recommended(const QStringList &pingResults, const Servers &allServers,
                               int maximum);
    // The first ranked server; an empty server when there is none.
    static Server best(const QStringList &pingResults, const Servers &servers);
};
