// dns: switches the system's name resolution for the VPN and back.
//
//   dns vpn   "/etc/resolv.conf@IPV4,...,IPV6,..."   use the VPN's name servers
//   dns user  ["/etc/resolv.conf@ADDRESS,..."]        back to the user's configuration
//   dns reset                                         back to the user's configuration
//
// Runs as root. What it needs to restore the user's configuration lives in the data file
// "/var/log/<application name>/dns.dat". Anything but the forms above is refused with a
// message and a non-zero exit.
#include "BuildConfig.h"
#include "DnsCommandLine.h"
#include "ResolverSwitch.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void printMessage(FILE *stream, const QString &text)
{
    std::fprintf(stream, "dns: %s\n", qUtf8Printable(text));
    std::fflush(stream);
}

QString dataFilePath()
{
    return QStringLiteral("/var/log/%1/dns.dat").arg(QString::fromUtf8(BuildConfig::appName));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    DnsCommandLine commandLine;
    if (!commandLine.parse(args)) {
        printMessage(stderr, QStringLiteral("refused: ") + commandLine.error());
        printMessage(stderr, QStringLiteral("usage: dns vpn|user \"/etc/resolv.conf@ADDRESS,...\" "
                                            "| dns reset"));
        return 2;
    }

    ResolverSwitch resolver(dataFilePath(), DnsCommandLine::connectionId());
    bool ok = false;
    switch (commandLine.command()) {
    case DnsCommandLine::Command::Vpn:
        ok = resolver.switchToServers(commandLine.servers());
        break;
    case DnsCommandLine::Command::User:
        ok = resolver.restore(commandLine.servers());
        break;
    case DnsCommandLine::Command::Reset:
        ok = resolver.restore({});
        break;
    case DnsCommandLine::Command::Invalid:
        break;
    }
    for (const QString &message : resolver.messages())
        printMessage(stdout, message);
    if (!ok) {
        printMessage(stderr, QStringLiteral("failed: ") + resolver.error());
        return 1;
    }
    return 0;
}
