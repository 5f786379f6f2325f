// The command line of the dns tool, checked word by word, both by the tool itself and by
// the service before it runs the tool:
//   dns vpn  "/etc/resolv.conf@IPV4,...,IPV6,..."
//   dns user ["/etc/resolv.conf@ADDRESS,..."]
//   dns reset
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

class DnsCommandLine
{
public:
    enum class Command
    {
        Invalid,
        Vpn,
        User,
        Reset
    };

    static const int maxServers = 16;
    static const int maxArgumentLength = 1024;

    // The only connection this system has: the resolver configuration file.
    static const QString &connectionId();

    // The arguments after the program name. False with a reason on anything else.
    bool parse(const QStringList &arguments, QString *error);

    Command command() const { return m_command; }
    // The name servers of the connection argument, without repetitions, in given order.
    const QList<QHostAddress> &servers() const { return m_servers; }

private:
    bool parseConnection(const QString &argument, QString *error);

    Command m_command = Command::Invalid;
    QList<QHostAddress> m_servers;
};
