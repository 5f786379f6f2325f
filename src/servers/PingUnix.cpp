#include "servers/PingUnix.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/icmp.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
const int pollIntervalMs = 10;
const int receiveBufferSize = 1024;
const int requestSize = 13;
const quint8 echoReplyType = 0;
const quint8 echoRequestType = 8;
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
    QByteArray packet(requestSize, '\0');
    packet[0] = char(echoRequestType);
    packet[1] = 0;
    packet[4] = char(ident >> 8);
    packet[5] = char(ident & 0xff);
    packet[6] = 0;
    packet[7] = 1;
    // Payload: the identifier as decimal text, at most 4 digits, then NUL.
    const QByteArray digits = QByteArray::number(ident).left(4);
    for (int i = 0; i < digits.size(); ++i)
        packet[8 + i] = digits.at(i);
    const quint16 sum = checksum(packet);
    packet[2] = char(sum >> 8);
    packet[3] = char(sum & 0xff);
    return packet;
}

void PingUnix::kill()
{
    QMutexLocker locker(&m_mutex);
    m_cancelled = true;
}

bool PingUnix::isCancelled()
{
    QMutexLocker locker(&m_mutex);
    return m_cancelled;
}

void PingUnix::report(bool success, unsigned int value)
{
    if (m_finished)
        return;
    m_finished = true;
    m_value = success ? value : failedValue;
    emit finished(success, m_value);
}

int PingUnix::openSocket()
{
    protoent entry{};
    protoent *result = nullptr;
    char buffer[1024];
    if (getprotobyname_r("icmp", &entry, buffer, sizeof(buffer), &result) != 0 || !result)
        return -1;
    int fd = ::socket(AF_INET, SOCK_RAW, result->p_proto);
    if (fd >= 0) {
        // A raw socket sees every ICMP packet of the machine. Let the kernel pass on only
        // echo replies carrying this request's identifier, so that thousands of parallel
        // measurements do not flood each other's receive buffers. The identifier is still
        // checked below; failing to install the filters only costs speed.
        icmp_filter types{};
        types.data = ~(1u << echoReplyType);
        ::setsockopt(fd, SOL_RAW, ICMP_FILTER, &types, sizeof(types));
        sock_filter code[] = {
            BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0), // X = IP header length
            BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0),  // A = ICMP type
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, echoReplyType, 0, 3),
            BPF_STMT(BPF_LD | BPF_H | BPF_IND, 4), // A = ICMP identifier
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, m_ident, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, 0xffff),
            BPF_STMT(BPF_RET | BPF_K, 0),
        };
        sock_fprog program{static_cast<unsigned short>(sizeof(code) / sizeof(code[0])), code};
        ::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof(program));
    } else {
        fd = ::socket(AF_INET, SOCK_DGRAM, result->p_proto);
        if (fd >= 0) {
            // A datagram ICMP socket writes its local port as the identifier: ask for ours.
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_port = htons(m_ident);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof(local)) == 0) {
                socklen_t length = sizeof(local);
                if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) == 0)
                    m_ident = ntohs(local.sin_port);
            }
        }
    }
    return fd;
}

void PingUnix::start(const QString &host, int timeoutMs, int count)
{
    Q_UNUSED(count)
    m_host = host;
    m_timeout = timeoutMs;
    m_ident = pingIdent();
    const quint16 requestIdent = m_ident;

    m_socket = openSocket();
    if (m_socket < 0)
        return report(false, failedValue);

    timeval interval{};
    interval.tv_sec = qMax(1, timeoutMs / 1000);
    if (::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &interval, sizeof(interval)) != 0 ||
        ::setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &interval, sizeof(interval)) != 0)
        return report(false, failedValue);
    const int flags = ::fcntl(m_socket, F_GETFL, 0);
    if (flags < 0 || ::fcntl(m_socket, F_SETFL, flags | O_NONBLOCK) != 0)
        return report(false, failedValue);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    const QByteArray hostBytes = host.toUtf8();
    if (::inet_pton(AF_INET, hostBytes.constData(), &target.sin_addr) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo *found = nullptr;
        if (::getaddrinfo(hostBytes.constData(), nullptr, &hints, &found) != 0 || !found)
            return report(false, failedValue);
        target.sin_addr = reinterpret_cast<sockaddr_in *>(found->ai_addr)->sin_addr;
        ::freeaddrinfo(found);
    }

    const QByteArray packet = echoRequest(requestIdent);
    m_timer.start();
    if (::sendto(m_socket, packet.constData(), size_t(packet.size()), 0,
                 reinterpret_cast<sockaddr *>(&target), sizeof(target)) < 0)
        return report(false, failedValue);

    unsigned char buffer[receiveBufferSize];
    forever
    {
        if (isCancelled())
            return;
        pollfd descriptor{m_socket, POLLIN, 0};
        if (::poll(&descriptor, 1, pollIntervalMs) > 0 && (descriptor.revents & POLLIN)) {
            const ssize_t size = ::recvfrom(m_socket, buffer, sizeof(buffer), 0, nullptr, nullptr);
            if (size < 0) {
                std::fprintf(stderr, "recvfrom: %s\n", std::strerror(errno));
            } else {
                const int headerLength = 4 * (buffer[0] & 0x0f);
                if (size >= headerLength + 8) {
                    const unsigned char *icmp = buffer + headerLength;
                    const quint16 ident = quint16(icmp[4] << 8 | icmp[5]);
                    if (icmp[0] == echoReplyType && ident == m_ident)
                        return report(true, unsigned(m_timer.elapsed()));
                }
            }
        }
        if (m_timer.elapsed() > m_timeout)
            return report(false, failedValue);
    }
}
