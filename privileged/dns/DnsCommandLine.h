// The command line of the dns tool, checked word by word:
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

    // The only connection this system has: the resolver configuration file.
    static const QString &connectionId();

    bool parse(const QStringList &arguments);

    Command command() const { return m_command; }
    const QList<QHostAddress> &servers() const { return m_servers; }
    QString error() const { return m_error; }

    // A plain numeric IPv4 or IPv6 address of a name server; nothing else passes.
    static bool parseServer(const QString &text, QHostAddress &address);

private:
    bool fail(const QString &error);
    bool parseConnection(const QString &argument);

    Command m_command = Command::Invalid;
    QList<QHostAddress> m_servers;
    QString m_error;
};
