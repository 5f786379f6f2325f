// The command line of the killswitch tool, checked by the tool itself and by the service
// before it runs the tool:
//   killswitch enable all ADDRESS local|""
//   killswitch disable all
// ADDRESS is the VPN server's public address, a plain numeric IPv4 or IPv6 address of
// one host.
#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

class KillSwitchCommandLine
{
public:
    enum class Command
    {
        Invalid,
        Enable,
        Disable
    };

    // The arguments after the program name. False with a reason on anything else.
    bool parse(const QStringList &arguments, QString *error);

    Command command() const { return m_command; }
    QHostAddress server() const { return m_server; }
    bool allowLocal() const { return m_allowLocal; }

private:
    Command m_command = Command::Invalid;
    QHostAddress m_server;
    bool m_allowLocal = false;
};
