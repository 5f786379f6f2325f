#include "PeerCredentials.h"

#include <QFile>
#include <cstring>
#include <netinet/in.h>

namespace {

QByteArray readProcTable(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // A process file has no size: read it to its end.
    return file.readAll();
}

} // namespace

QString PeerCredentials::endpointText(const QHostAddress &address, quint16 port, bool ipv6)
{
    QString text;
    if (!ipv6) {
        bool ok = false;
        const quint32 host = address.toIPv4Address(&ok);
        if (!ok)
            return QString();
        const quint32 network = htonl(host);
        text = QString::asprintf("%08X", network);
    } else {
        const Q_IPV6ADDR bytes =
            address.protocol() == QAbstractSocket::IPv4Protocol
                ? QHostAddress(QStringLiteral("::ffff:%1").arg(address.toString())).toIPv6Address()
                : address.toIPv6Address();
        for (int i = 0; i < 4; ++i) {
            quint32 word = 0;
            std::memcpy(&word, &bytes.c[i * 4], sizeof(word));
            text += QString::asprintf("%08X", word);
        }
    }
    return text + QString::asprintf(":%04X", unsigned(port));
}

bool PeerCredentials::findUid(const QByteArray &table, const QString &localEndpoint,
                              const QString &remoteEndpoint, uid_t *uid)
{
    const QByteArray local = localEndpoint.toLatin1();
    const QByteArray remote = remoteEndpoint.toLatin1();
    bool found = false;
    uid_t result = 0;
    const QList<QByteArray> lines = table.split('\n');
    for (int i = 1; i < lines.size(); ++i) { // the first line holds the column names
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 8)
            continue;
        if (fields.at(1) != local || fields.at(2) != remote || fields.at(3) != "01")
            continue;
        bool ok = false;
        const qulonglong value = fields.at(7).toULongLong(&ok);
        if (!ok || value > 0xfffffffeULL)
            return false;
        if (found && result != uid_t(value))
            return false;
        found = true;
        result = uid_t(value);
    }
    if (found)
        *uid = result;
    return found;
}

bool PeerCredentials::uidOfPeer(const QHostAddress &peer, quint16 peerPort,
                                const QHostAddress &local, quint16 localPort, uid_t *uid)
{
    bool ok4 = false;
    bool okPeer4 = false;
    local.toIPv4Address(&ok4);
    peer.toIPv4Address(&okPeer4);
    if (ok4 && okPeer4) {
        const QByteArray table4 = readProcTable("/proc/net/tcp");
        if (findUid(table4, endpointText(peer, peerPort, false),
                    endpointText(local, localPort, false), uid))
            return true;
    }
    // A client on a dual-stack IPv6 socket is listed in tcp6 with mapped addresses.
    const QByteArray table6 = readProcTable("/proc/net/tcp6");
    return findUid(table6, endpointText(peer, peerPort, true), endpointText(local, localPort, true),
                   uid);
}

bool PeerCredentials::findListenerUids(const QByteArray &table, quint16 port, bool ipv6,
                                       QList<uid_t> *uids)
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    QList<QByteArray> endpoints;
    if (ipv6) {
        endpoints << endpointText(QHostAddress::AnyIPv6, port, true).toLatin1()
                  << endpointText(loopback, port, true).toLatin1();
    } else {
        endpoints << endpointText(QHostAddress::AnyIPv4, port, false).toLatin1()
                  << endpointText(loopback, port, false).toLatin1();
    }
    const QList<QByteArray> lines = table.split('\n');
    for (int i = 1; i < lines.size(); ++i) { // the first line holds the column names
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 8 || fields.at(3) != "0A" || !endpoints.contains(fields.at(1)))
            continue;
        bool ok = false;
        const qulonglong value = fields.at(7).toULongLong(&ok);
        if (!ok || value > 0xfffffffeULL)
            return false;
        uids->append(uid_t(value));
    }
    return true;
}

bool PeerCredentials::uidOfLoopbackListener(quint16 port, uid_t *uid)
{
    QList<uid_t> uids;
    if (!findListenerUids(readProcTable("/proc/net/tcp"), port, false, &uids) ||
        !findListenerUids(readProcTable("/proc/net/tcp6"), port, true, &uids) || uids.isEmpty())
        return false;
    for (const uid_t owner : qAsConst(uids)) {
        if (owner != uids.constFirst())
            return false;
    }
    *uid = uids.constFirst();
    return true;
}
