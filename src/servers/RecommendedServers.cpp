/*
 * Reads "address:value" lines and matches them by address against a server list. Lines naming no
 * valid server or without a number are dropped, and failures are dropped too when any server
 * answered. The rest are stably sorted by value. recommended() keeps the first ranked server of
 * each country code up to the maximum; best() takes the head of the ranking.
 */
#include "servers/RecommendedServers.h"

#include "servers/PingUnix.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace {
struct Measured
{
    // This is the value read from the line; failedValue or more means no answer.
    unsigned int value = 0;
    int server = -1; // index in the server list
};
} // namespace

Servers RecommendedServers::ranked(const QStringList &pingResults, const Servers &servers)
{
    QHash<QString, int> byAddress;
    for (int i = servers.size() - 1; i >= 0; --i) // the first server of an address wins
        byAddress.insert(servers.at(i).ip(), i);

    QVector<Measured> measured;
    bool anyAnswered = false;
    for (const QString &line : pingResults) {
        // The value follows the last colon, so that an IPv6 address stays whole.
        const int colon = line.lastIndexOf(QLatin1Char(':'));
        // No colon gives -1, and a leading colon gives an empty address; both lines are skipped.
        if (colon <= 0)
            continue;
        bool ok = false;
        const unsigned int value = line.mid(colon + 1).toUInt(&ok);
        const int server = byAddress.value(line.left(colon), -1);
        if (!ok || server < 0 || !servers.at(server).isValid())
            continue;
        measured.append({value, server});
        // One line below failedValue is enough to turn on the removal of failures below.
        anyAnswered = anyAnswered || value < PingUnix::failedValue;
    }
    // When every named server failed, the failures are kept and ranked by their values.
    if (anyAnswered)
        measured.erase(std::remove_if(measured.begin(), measured.end(),
                                      [](const Measured &entry) {
                                          return entry.value >= PingUnix::failedValue;
                                      }),
                       measured.end());
    // stable_sort keeps the arrival order of equal values, which is what breaks ties.
    std::stable_sort(measured.begin(), measured.end(),
                     [](const Measured &a, const Measured &b) { return a.value < b.value; });

    Servers result;
    result.reserve(measured.size());
    for (const Measured &entry : qAsConst(measured))
        result.append(servers.at(entry.server));
    return result;
}

Servers RecommendedServers::recommended(const QStringList &pingResults, const Servers &allServers,
                                        int maximum)
{
    Servers result;
    QSet<QString> countries;
    for (const Server &server : ranked(pingResults, allServers)) {
        // A maximum of 0 or less gives an empty list.
        if (result.size() >= maximum)
            break;
        // Country codes are compared case-sensitively, so "DE" and "de" count as two countries.
        if (countries.contains(server.countryCode()))
            continue;
        countries.insert(server.countryCode());
        result.append(server);
    }
    return result;
}

Server RecommendedServers::best(const QStringList &pingResults, const Servers &servers)
{
    const Servers list = ranked(pingResults, servers);
    return list.isEmpty() ? Server() : list.first();
}
