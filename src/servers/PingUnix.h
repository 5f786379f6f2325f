// The one ICMP socket of the latency engine and the echo packets sent on it: raw when the
// process may open one, datagram ("ping socket") otherwise. Not thread-safe: used by the
// engine thread only (pingIdent() excepted).
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <netinet/in.h>

class PingUnix : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned int failedValue = 100000;

    enum class ReadResult
    {
        Empty,
        Reply,
        Other
    };

    explicit PingUnix(QObject *parent = nullptr);
    ~PingUnix() override;

    // Opens the socket (raw first, then datagram), non-blocking. False when neither is allowed.
    bool open();
    bool isOpen() const { return m_socket >= 0; }
    bool isRaw() const { return m_raw; }
    int descriptor() const { return m_socket; }

    // Sends one echo request carrying the key: as identifier on a raw socket, as sequence
    // number on a datagram socket (whose identifier the kernel sets to its own port).
    bool send(const sockaddr_in &target, quint16 key);
    // Reads one datagram without waiting: Empty when none is queued, Reply with the key of
    // an echo reply, Other for anything else.
    ReadResult read(quint16 &key);

    // An IPv4 literal, or a name resolved through the system resolver (blocking).
    static bool resolve(const QString &host, sockaddr_in &target);
    static quint16 pingIdent();

    // The 13-byte echo request of a raw socket: the identifier, sequence 1, the identifier
    // as text in the payload.
    static QByteArray echoRequest(quint16 ident);
    // The request of a datagram socket: the key as sequence number and as payload text.
    static QByteArray datagramEchoRequest(quint16 key);
    static quint16 checksum(const QByteArray &data);
    // The key of an echo reply (raw: identifier; datagram: sequence), whether the datagram
    // begins with an IP header or directly with the ICMP header.
    static bool replyKey(const unsigned char *data, qsizetype size, bool raw, quint16 &key);

private:
    static QByteArray packet(quint16 ident, quint16 sequence, quint16 textKey);

    int m_socket = -1;
    bool m_raw = false;

    static quint16 m_identCounter;
    static QMutex m_identMutex;
};
