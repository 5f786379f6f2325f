/*
 * Maps servers to the ids stored for the Recent list, builds the stored list after a connection
 * and maps stored ids back to servers. Servers with an IPv4 address are stored under their name
 * and others under their address. find() applies the same mapping, with an address shared by
 * several servers resolving to the name of the first.
 */
#include "servers/RecentServers.h"

#include "base/NetworkUtils.h"

#include <QHash>
#include <QVector>

QString RecentServers::storageId(const Server &server)
{
    return NetworkUtils::isValidIPv4Address(server.ip()) ? server.name() : server.ip();
}

QStringList RecentServers::afterConnecting(const Servers &recent, const Server &server)
{
    QStringList ids;
    // Removing each id before appending it moves it to the end. Example: with A, B, C stored,
    // connecting to B gives A, C, B; duplicates within recent also collapse.
    for (const Server &each : recent + Servers{server}) {
        const QString id = storageId(each);
        ids.removeAll(id);
        ids.append(id);
    }
    // With maxCount 3, stored A, B, C plus D gives B, C, D.
    while (ids.size() > maxCount)
        ids.removeFirst();
    return ids;
}

Servers RecentServers::find(const QStringList &storedIds, const Servers &all)
{
    QHash<QString, int> wanted;
    // Walking backwards makes the first position win when an id is stored twice.
    for (int i = storedIds.size() - 1; i >= 0; --i)
        wanted.insert(storedIds.at(i), i);
    QVector<const Server *> found(storedIds.size(), nullptr);
    // A server stands under the name of the first server with its address.
    QHash<QString, QString> nameOfAddress;
    for (const Server &server : all) {
        QString id = server.ip();
        if (NetworkUtils::isValidIPv4Address(id)) {
            auto known = nameOfAddress.constFind(id);
            if (known == nameOfAddress.constEnd())
                known = nameOfAddress.insert(id, server.name());
            id = *known;
        }
        const auto index = wanted.constFind(id);
        // The first server of `all` fills each slot. Slots never filled stay null and are dropped
        // below.
        if (index != wanted.constEnd() && !found.at(*index))
            found[*index] = &server;
    }
    Servers result;
    for (const Server *server : found) {
        if (server)
            result.append(*server);
    }
    return result;
}
