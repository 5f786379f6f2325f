/*
 * Turns the dns tool's arguments into one command plus an ordered list of name server addresses.
 * parse resets both fields first, so after a failed parse command() is Invalid and servers() is
 * empty. parseConnection checks the "id@list" argument, fills the list, and is used only from
 * parse.
 */
#include "common/DnsCommandLine.h"

#include "common/NumericAddress.h"

const QString &DnsCommandLine::connectionId()
{
    static const QString id = QStringLiteral("/etc/resolv.conf");
    return id;
}

bool DnsCommandLine::parseConnection(const QString &argument, QString *error)
{
    if (argument.size() > maxArgumentLength) {
        *error = QStringLiteral("connection argument too long");
        return false;
    }
    const int at = argument.indexOf(QLatin1Char('@'));
    if (at < 0) {
        *error = QStringLiteral("connection argument without '@'");
        return false;
    }
    if (argument.left(at) != connectionId()) {
        *error = QStringLiteral("unknown connection id");
        return false;
    }
    // IPv4 and IPv6 lists run together, separated by commas; empty parts are allowed.
    const QStringList parts = argument.mid(at + 1).split(QLatin1Char(','));
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        QHostAddress address;
        if (!NumericAddress::parseHost(part, &address)) {
            *error = QStringLiteral("invalid name server address");
            return false;
        }
        // Repeats are dropped before the count check, so they never count toward maxServers. The
        // 17th distinct address fails the whole argument.
        if (!m_servers.contains(address))
            m_servers << address;
        if (m_servers.size() > maxServers) {
            *error = QStringLiteral("too many name server addresses");
            return false;
        }
    }
    return true;
}

bool DnsCommandLine::parse(const QStringList &arguments, QString *error)
{
    m_command = Command::Invalid;
    m_servers.clear();
    const QString word = arguments.value(0);
    Command command = Command::Invalid;
    // "reset" must stand alone. "user" with no second word gives User with an empty server list.
    // "vpn" needs exactly one connection argument.
    if (arguments.isEmpty()) {
        *error = QStringLiteral("no command");
    } else if (word == QLatin1String("reset")) {
        if (arguments.size() == 1)
            command = Command::Reset;
        else
            *error = QStringLiteral("reset takes no arguments");
    } else if (word != QLatin1String("vpn") && word != QLatin1String("user")) {
        *error = QStringLiteral("unknown command");
    } else if (arguments.size() > 2 || (arguments.size() == 1 && word == QLatin1String("vpn"))) {
        // "user" may come without a connection when no user settings were taken before.
        *error = QStringLiteral("exactly one connection argument expected");
    } else if (arguments.size() == 1 || parseConnection(arguments.at(1), error)) {
        command = word == QLatin1String("vpn") ? Command::Vpn : Command::User;
    }
    if (command == Command::Invalid) {
        // parseConnection may have added servers before it failed. Clearing them here keeps
        // servers() empty for an invalid command.
        m_servers.clear();
        return false;
    }
    m_command = command;
    return true;
}
