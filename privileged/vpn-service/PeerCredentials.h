// Finds the user behind a TCP connection on the loopback address: the kernel's socket
// tables (/proc/net/tcp and tcp6 of this network namespace) list every socket with its
// owner, and the peer's socket is the one whose local end is the peer's address and port
// and whose remote end is ours.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <sys/types.h>

class PeerCredentials
{
public:
    // The owner of the connected socket whose local end is (peer, peerPort) and whose
    // remote end is (local, localPort). False when no such established socket is listed
    // or the table lists it with different owners.
    static bool uidOfPeer(const QHostAddress &peer, quint16 peerPort, const QHostAddress &local,
                          quint16 localPort, uid_t *uid);

    // The owner of the listening sockets that a connection to 127.0.0.1:port reaches
    // (bound to 127.0.0.1, 0.0.0.0, :: or ::ffff:127.0.0.1). False when none listens or
    // the listeners belong to different users. Asks the kernel for the listening sockets
    // of the port alone (sock_diag), which is far quicker than reading the whole tables;
    // reads the tables when that is not available.
    static bool uidOfLoopbackListener(quint16 port, uid_t *uid);

    // The owners of those listening sockets in the kernel's sock_diag answer to a dump of
    // one family's (AF_INET or AF_INET6) listening TCP sockets, appended to uids. False
    // when the answer is malformed, reports an error or does not end; entries of any other
    // family, state, port or address are skipped.
    static bool findListenerUidsInDiag(const QByteArray &answer, int family, quint16 port,
                                       QList<uid_t> *uids);

    // The owners of those listening sockets in the text of one table (the format of
    // /proc/net/tcp or tcp6), appended to uids. False when an owner is unreadable.
    static bool findListenerUids(const QByteArray &table, quint16 port, bool ipv6,
                                 QList<uid_t> *uids);

    // The same search in the text of one table (the format of /proc/net/tcp or tcp6).
    static bool findUid(const QByteArray &table, const QString &localEndpoint,
                        const QString &remoteEndpoint, uid_t *uid);

    // An address and port as the kernel writes them in its table ("0100007F:E0F3" for
    // 127.0.0.1 port 57587 on a little-endian machine); ipv6 asks for the tcp6 form, in
    // which IPv4 addresses appear mapped.
    static QString endpointText(const QHostAddress &address, quint16 port, bool ipv6);
};
