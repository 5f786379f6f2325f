/*
 * Finds the user id behind a local TCP connection, or behind a port listened on at loopback, from
 * the kernel's socket tables. uidOfPeer looks for the established row of the peer's own socket in
 * /proc/net/tcp, then /proc/net/tcp6, matching the hex endpoints endpointText builds.
 * uidOfLoopbackListener asks sock_diag over netlink for listening sockets of both families, parsed
 * by findListenerUidsInDiag, and falls back to the /proc tables through findListenerUids when
 * either dump cannot be made. A listener's uid is given only when at least one listener is found
 * and all share it; the parsers take raw bytes and keep no state.
 */
#include "vpn-service/PeerCredentials.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// An unreadable table gives an empty array, in which no row can match.
QByteArray readProcTable(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // A process file has no size: read it to its end.
    return file.readAll();
}

// The kernel's answer to a dump of one family's listening TCP sockets on the port; false
// when the kernel cannot be asked this way.
bool dumpListeners(int family, quint16 port, QByteArray *answer)
{
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return false;
    // One second at most per receive, so a silent kernel ends the loop through count < 0 instead
    // of blocking.
    const timeval timeout{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message;
    std::memset(&message, 0, sizeof message);
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.request.sdiag_family = quint8(family);
    message.request.sdiag_protocol = IPPROTO_TCP;
    // Only listening sockets are asked for; findListenerUidsInDiag checks family, state and port
    // again on each entry.
    message.request.idiag_states = 1u << TCP_LISTEN;
    message.request.id.idiag_sport = htons(port);
    sockaddr_nl kernel;
    std::memset(&kernel, 0, sizeof kernel);
    kernel.nl_family = AF_NETLINK;
    // ok only when the whole request went out.
    bool ok = ::sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr *>(&kernel),
                       sizeof kernel) == ssize_t(sizeof message);
    answer->clear();
    char buffer[32768];
    // Until the end of the dump (or an error) is in; a bound on its size all the same.
    while (ok && answer->size() < (1 << 22)) {
        sockaddr_nl sender;
        socklen_t senderSize = sizeof sender;
        const ssize_t count = ::recvfrom(fd, buffer, sizeof buffer, 0,
                                         reinterpret_cast<sockaddr *>(&sender), &senderSize);
        if (count < 0 && errno == EINTR)
            continue;
        // A short sender address, or one whose nl_pid is not 0, is not the kernel's.
        if (count <= 0 || senderSize < sizeof sender || sender.nl_pid != 0) {
            ok = false; // only the kernel answers this
            break;
        }
        answer->append(buffer, int(count));
        QList<uid_t> ignored;
        // Parsing all that has come so far returns true only once NLMSG_DONE is in, which ends the
        // dump.
        if (PeerCredentials::findListenerUidsInDiag(*answer, family, port, &ignored))
            break;
        // Only the first message of this chunk is tested for an error reply.
        const auto *last = reinterpret_cast<const nlmsghdr *>(buffer);
        if (size_t(count) >= sizeof(nlmsghdr) && last->nlmsg_type == NLMSG_ERROR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

bool PeerCredentials::findListenerUidsInDiag(const QByteArray &answer, int family, quint16 port,
                                             QList<uid_t> *uids)
{
    if (family != AF_INET && family != AF_INET6)
        return false;
    // In network order, as idiag_src holds the address.
    const quint32 loopback = htonl(INADDR_LOOPBACK);
    QList<uid_t> found;
    int offset = 0;
    while (answer.size() - offset >= int(sizeof(nlmsghdr))) {
        nlmsghdr header;
        std::memcpy(&header, answer.constData() + offset, sizeof header);
        // A length below the header or past the data means a cut or malformed answer, and nothing
        // is returned.
        if (header.nlmsg_len < sizeof header || header.nlmsg_len > quint32(answer.size() - offset))
            return false;
        // The uids are appended only here, so a failing parse adds none.
        if (header.nlmsg_type == NLMSG_DONE) {
            *uids += found;
            return true;
        }
        if (header.nlmsg_type == NLMSG_ERROR)
            return false;
        if (header.nlmsg_type == SOCK_DIAG_BY_FAMILY &&
            header.nlmsg_len >= sizeof header + sizeof(inet_diag_msg)) {
            inet_diag_msg entry;
            std::memcpy(&entry, answer.constData() + offset + sizeof header, sizeof entry);
            const quint32 *source = entry.id.idiag_src;
            bool reached = false;
            if (family == AF_INET)
                reached = source[0] == 0 || source[0] == loopback;
            else
                reached = source[0] == 0 && source[1] == 0 &&
                          ((source[2] == 0 && source[3] == 0) ||
                           (source[2] == htonl(0xffff) && source[3] == loopback));
            if (entry.idiag_family == family && entry.idiag_state == TCP_LISTEN &&
                ntohs(entry.id.idiag_sport) == port && reached)
                found.append(uid_t(entry.idiag_uid));
        }
        // Messages start on 4-byte boundaries, so the step is the aligned length.
        offset += int(NLMSG_ALIGN(header.nlmsg_len));
    }
    return false; // no end of the dump
}

QString PeerCredentials::endpointText(const QHostAddress &address, quint16 port, bool ipv6)
{
    QString text;
    if (!ipv6) {
        bool ok = false;
        const quint32 host = address.toIPv4Address(&ok);
        // A non-IPv4 address gives "", which matches no row.
        if (!ok)
            return QString();
        const quint32 network = htonl(host);
        text = QString::asprintf("%08X", network);
    } else {
        // An IPv4 address is written as ::ffff:a.b.c.d, the form tcp6 lists for a client of a
        // dual-stack socket; each 32-bit word is then printed the same way as above.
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
        // Column 1 is the socket's own endpoint, column 2 its remote one, and state "01" is an
        // established connection.
        if (fields.at(1) != local || fields.at(2) != remote || fields.at(3) != "01")
            continue;
        bool ok = false;
        const qulonglong value = fields.at(7).toULongLong(&ok);
        // A uid column that is not a number, or is 0xffffffff or more, fails the whole lookup.
        if (!ok || value > 0xfffffffeULL)
            return false;
        // Two matching rows with different uids make the answer ambiguous, so none is given.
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
    // tcp is searched only when both addresses are IPv4; otherwise, or when no row is found there,
    // tcp6.
    if (ok4 && okPeer4) {
        const QByteArray table4 = readProcTable("/proc/net/tcp");
        // The peer's endpoint goes in as the local one: the row sought is the client's own socket,
        // whose remote end is this side.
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
        // State "0A" is listening; column 1 must be the any-address or loopback endpoint on the
        // port.
        if (fields.size() < 8 || fields.at(3) != "0A" || !endpoints.contains(fields.at(1)))
            continue;
        bool ok = false;
        const qulonglong value = fields.at(7).toULongLong(&ok);
        if (!ok || value > 0xfffffffeULL)
            return false;
        uids->append(uid_t(value));
    }
    // Finding no matching row is still success; the caller decides on an empty list.
    return true;
}

bool PeerCredentials::uidOfLoopbackListener(quint16 port, uid_t *uid)
{
    QList<uid_t> uids;
    QByteArray answer4, answer6;
    // Both netlink dumps must succeed; if either fails, both /proc tables are read instead, but a
    // dump that succeeds and then fails to parse is not retried that way.
    if (dumpListeners(AF_INET, port, &answer4) && dumpListeners(AF_INET6, port, &answer6)) {
        if (!findListenerUidsInDiag(answer4, AF_INET, port, &uids) ||
            !findListenerUidsInDiag(answer6, AF_INET6, port, &uids))
            return false;
    } else if (!findListenerUids(readProcTable("/proc/net/tcp"), port, false, &uids) ||
               !findListenerUids(readProcTable("/proc/net/tcp6"), port, true, &uids)) {
        return false;
    }
    if (uids.isEmpty())
        return false;
    for (const uid_t owner : qAsConst(uids)) {
        if (owner != uids.constFirst())
            return false;
    }
    *uid = uids.constFirst();
    return true;
}
