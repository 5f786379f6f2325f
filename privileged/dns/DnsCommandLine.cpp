/*
 * Checks the dns tool's arguments word by word. parse clears the state, picks the command from the
 * first word and, for "vpn" and "user", hands the connection argument to parseConnection, which
 * splits its address list and checks each entry with parseServer. Every refusal goes through fail,
 * which leaves the command Invalid, the server list empty and the error set, so a caller never
 * sees a half-filled list.
 */
#include "DnsCommandLine.h"

namespace {
const int kMaxServers = 16;
}

const QString &DnsCommandLine::connectionId()
{
    static const QString id = QStringLiteral("/etc/resolv.conf");
    return id;
}

bool DnsCommandLine::fail(const QString &error)
{
    m_command = Command::Invalid;
    m_servers.clear();
    m_error = error;
    return false;
}

bool DnsCommandLine::parseServer(const QString &text, QHostAddress &address)
{
    // 45 characters hold the longest IPv6 text, one with an IPv4 tail.
    if (text.isEmpty() || text.size() > 45)
        return false;
    // Only hex digits, dots and colons pass, so scope suffixes, brackets, prefix lengths, spaces
    // and host names are refused before QHostAddress reads the text.
    for (const QChar c : text) {
        const bool allowed = c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                             (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
                             c == QLatin1Char('.') || c == QLatin1Char(':');
        if (!allowed)
            return false;
    }
    if (!address.setAddress(text))
        return false;
    if (address.protocol() != QAbstractSocket::IPv4Protocol &&
        address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    // Unspecified, multicast and broadcast addresses cannot be a server that a query goes to.
    return !(address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6 ||
             address.isMulticast() || address == QHostAddress::Broadcast);
}

bool DnsCommandLine::parseConnection(const QString &argument)
{
    const int at = argument.indexOf(QLatin1Char('@'));
    if (at < 0)
        return fail(QStringLiteral("connection argument without '@'"));
    if (argument.left(at) != connectionId())
        return fail(QStringLiteral("unknown connection id"));
    // IPv4 and IPv6 lists run together, separated by commas; empty parts are allowed.
    const QStringList parts = argument.mid(at + 1).split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        QHostAddress address;
        if (!parseServer(part, address))
            return fail(QStringLiteral("invalid name server address"));
        if (!m_servers.contains(address))
            m_servers << address;
        if (m_servers.size() > kMaxServers)
            return fail(QStringLiteral("too many name server addresses"));
    }
    return true;
}

bool DnsCommandLine::parse(const QStringList &arguments)
{
    // Cleared first so that an object parsed before keeps nothing from the earlier call.
    m_command = Command::Invalid;
    m_servers.clear();
    m_error.clear();
    if (arguments.isEmpty())
        return fail(QStringLiteral("no command"));

    const QString &word = arguments.first();
    if (word == QLatin1String("reset")) {
        if (arguments.size() != 1)
            return fail(QStringLiteral("reset takes no arguments"));
        m_command = Command::Reset;
        return true;
    }
    if (word != QLatin1String("vpn") && word != QLatin1String("user"))
        return fail(QStringLiteral("unknown command"));
    const bool vpn = word == QLatin1String("vpn");
    // "user" may come without a connection when no user settings were taken before.
    if (arguments.size() != 2 && !(!vpn && arguments.size() == 1))
        return fail(QStringLiteral("exactly one connection argument expected"));
    // A "user" without a connection argument skips this step and ends as User with an empty server
    // list.
    if (arguments.size() == 2 && !parseConnection(arguments.at(1)))
        return false;
    m_command = vpn ? Command::Vpn : Command::User;
    return true;
}
