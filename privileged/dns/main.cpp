// dns: switches the system's name resolution for the VPN and back.
//
//   dns vpn   "/etc/resolv.conf@IPV4,...,IPV6,..."   use the VPN's name servers
//   dns user  ["/etc/resolv.conf@ADDRESS,..."]        back to the user's configuration
//   dns reset                                         back to the user's configuration
//
// Runs as root. What it needs to restore the user's configuration lives in the data file
// "/var/log/<application name>/dns.dat". "user" with nothing saved changes nothing; "reset"
// then still replaces a file of ours left behind by the system's default. Anything but the
// forms above is refused with a message and a non-zero exit.
//
//   dns --standby   load, then wait for one of the commands above on standard input (words
//                   ended by NUL bytes): see ToolStandby.
#include "common/DnsCommandLine.h"
#include "common/ResolverSwitch.h"
#include "common/ToolOutput.h"
#include "common/ToolStandby.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dns"));

    QStringList arguments = app.arguments().mid(1);
    QString error;
    if (ToolStandby::isRequested(arguments)) {
        // Ready before the command: the first parse compiles the address patterns.
        DnsCommandLine warmUp;
        QString ignored;
        warmUp.parse({QStringLiteral("vpn"),
                      DnsCommandLine::connectionId() + QStringLiteral("@192.0.2.1,2001:db8::1")},
                     &ignored);
        if (!ToolStandby::readCommand(&arguments, &error)) {
            ToolOutput::error(QStringLiteral("refused: ") + error);
            return 2;
        }
    }
    DnsCommandLine commandLine;
    if (!commandLine.parse(arguments, &error)) {
        ToolOutput::error(QStringLiteral("refused: ") + error);
        ToolOutput::error(QStringLiteral("usage: dns vpn|user \"/etc/resolv.conf@ADDRESS,...\" "
                                         "| dns reset"));
        return 2;
    }

    ResolverSwitch resolver(ResolverSwitch::defaultDataFilePath(), DnsCommandLine::connectionId());
    bool ok = false;
    switch (commandLine.command()) {
    case DnsCommandLine::Command::Vpn:
        ok = resolver.switchToServers(commandLine.servers(), &error);
        break;
    case DnsCommandLine::Command::User:
        ok = resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error);
        break;
    case DnsCommandLine::Command::Reset:
        ok = resolver.restore(ResolverSwitch::Restore::OrSystemDefault, &error);
        break;
    case DnsCommandLine::Command::Invalid:
        break;
    }
    for (const QString &message : resolver.takeMessages())
        ToolOutput::info(message);
    if (!ok) {
        ToolOutput::error(QStringLiteral("failed: ") + error);
        return 1;
    }
    return 0;
}
