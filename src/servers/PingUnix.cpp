#include "servers/PingUnix.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/icmp.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int receiveBufferSize = 1024;
const int requestSize = 13;
const quint8 echoReplyType = 0;
const quint8 echoRequestType = 8;
// Room for the replies of a large batch of fast addresses between two reads.
const int socketBufferBytes = 4 * 1024 * 1024;
} // namespace

quint16 PingUnix::m_identCounter = 0;
QMutex PingUnix::m_identMutex;

PingUnix::PingUnix(QObject *parent) : QObject(parent)
{
    setObjectName("PingUnix");
}

PingUnix::~PingUnix()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

quint16 PingUnix::pingIdent()
{
    QMutexLocker locker(&m_identMutex);
    return ++m_identCounter;
}

quint16 PingUnix::checksum(const QByteArray &data)
{
    quint32 sum = 0;
    const auto *bytes = reinterpret_cast<const quint8 *>(data.constData());
    int i = 0;
    for (; i + 1 < data.size(); i += 2)
        sum += quint32(bytes[i] << 8 | bytes[i + 1]);
    if (i < data.size())
        sum += quint32(bytes[i] << 8);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum & 0xffff);
}

QByteArray PingUnix::echoRequest(quint16 ident)
{
    return packet(ident, 1, ident);
}

QByteArray PingUnix::datagramEchoRequest(quint16 key)
{
    return packet(0, key, key);
}

QByteArray PingUnix::packet(quint16 ident, quint16 sequence, quint16 textKey)
{
    QByteArray packet(requestSize, '\0');
    packet[0] = char(echoRequestType);
    packet[1] = 0;
    packet[4] = char(ident >> 8);
    packet[5] = char(ident & 0xff);
    packet[6] = char(sequence >> 8);
    packet[7] = char(sequence & 0xff);
    // Payload: the key as decimal text, at most 4 digits, then NUL.
    const QByteArray digits = QByteArray::number(textKey).left(4);
    for (int i = 0; i < digits.size(); ++i)
        packet[8 + i] = digits.at(i);
    const quint16 sum = checksum(packet);
    packet[2] = char(sum >> 8);
    packet[3] = char(sum & 0xff);
    return packet;
}

bool PingUnix::replyKey(const unsigned char *data, qsizetype size, bool raw, quint16 &key)
{
    if (size < 1)
        return false;
    // A raw socket delivers the IP header (its length is 4 times the low four bits of the
    // first byte); a datagram socket delivers the ICMP header directly, whose first byte
    // (type 0, echo reply) gives a header length of 0.
    const int headerLength = 4 * (data[0] & 0x0f);
    if (size < headerLength + 8)
        return false;
    const unsigned char *icmp = data + headerLength;
    if (icmp[0] != echoReplyType || icmp[1] != 0)
        return false;
    key = raw ? quint16(icmp[4] << 8 | icmp[5]) : quint16(icmp[6] << 8 | icmp[7]);
    return true;
}

bool PingUnix::open()
{
    if (m_socket >= 0)
        return true;
    protoent entry{};
    protoent *result = nullptr;
    char buffer[1024];
    if (getprotobyname_r("icmp", &entry, buffer, sizeof(buffer), &result) != 0 || !result)
        return false;
    int fd = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, result->p_proto);
    m_raw = fd >= 0;
    if (m_raw) {
        // A raw socket sees every ICMP packet of the machine: let the kernel pass on only
        // echo replies. The key of each reply is matched against the outstanding requests.
        icmp_filter types{};
        types.data = ~(1u << echoReplyType);
        ::setsockopt(fd, SOL_RAW, ICMP_FILTER, &types, sizeof(types));
    } else {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, result->p_proto);
        if (fd < 0)
            return false;
    }
    // Root may exceed the system's maximum buffer size; others get what it allows.
    int size = socketBufferBytes;
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof(size)) != 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    m_socket = fd;
    return true;
}

bool PingUnix::send(const sockaddr_in &target, quint16 key)
{
    const QByteArray request = m_raw ? echoRequest(key) : datagramEchoRequest(key);
    return ::sendto(m_socket, request.constData(), size_t(request.size()), 0,
                    reinterpret_cast<const sockaddr *>(&target), sizeof(target)) >= 0;
}

PingUnix::ReadResult PingUnix::read(quint16 &key)
{
    unsigned char buffer[receiveBufferSize];
    const ssize_t size = ::recvfrom(m_socket, buffer, sizeof(buffer), 0, nullptr, nullptr);
    if (size < 0) {
        if (errno == EINTR)
            return ReadResult::Other;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            std::fprintf(stderr, "recvfrom: %s\n", std::strerror(errno));
        return ReadResult::Empty;
    }
    return replyKey(buffer, size, m_raw, key) ? ReadResult::Reply : ReadResult::Other;
}

bool PingUnix::resolve(const QString &host, sockaddr_in &target)
{
    target = sockaddr_in{};
    target.sin_family = AF_INET;
    const QByteArray hostBytes = host.toUtf8();
    if (hostBytes.isEmpty() || hostBytes.contains('\0'))
        return false;
    if (::inet_pton(AF_INET, hostBytes.constData(), &target.sin_addr) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    if (::getaddrinfo(hostBytes.constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    target.sin_addr = reinterpret_cast<sockaddr_in *>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}
