// killswitch: blocks every outgoing or forwarded packet that does not go through the VPN
// tunnel.
//
//   killswitch enable all ADDRESS local|""   load (or replace) the blocking table
//   killswitch disable all                   remove it
//
// ADDRESS is the VPN server's public IPv4 or IPv6 address. Runs as root; it changes only
// the nftables table it owns, in-process through libnftables, and exits non-zero with a
// message when anything fails.
//
//   killswitch --standby   load and prepare, then wait for one of the commands above on
//                          standard input (words ended by NUL bytes): see ToolStandby.
#include "BuildConfig.h"
#include "common/KillSwitchCommandLine.h"
#include "common/ToolOutput.h"
#include "common/ToolStandby.h"
#include "killswitch/KillSwitchRules.h"
#include "killswitch/Nftables.h"

#include <QCoreApplication>
#include <QHostAddress>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("killswitch"));

    const KillSwitchRules rules(QString::fromLatin1(BuildConfig::brandId) +
                                QStringLiteral("_killswitch"));
    // Ready before the command: the nftables context takes a while to set up, and its
    // parser and cache a while to warm up.
    Nftables nftables;
    QStringList arguments = app.arguments().mid(1);
    QString error;
    if (ToolStandby::isRequested(arguments)) {
        nftables.prepare(rules.enableTransaction(QHostAddress(QStringLiteral("192.0.2.1")), true,
                                                 KillSwitchRules::localNetworks()));
        if (!ToolStandby::readCommand(&arguments, &error)) {
            ToolOutput::error(QStringLiteral("refused: ") + error);
            return 2;
        }
    }
    KillSwitchCommandLine commandLine;
    if (!commandLine.parse(arguments, &error)) {
        ToolOutput::error(error);
        ToolOutput::error(QStringLiteral("usage: killswitch enable all ADDRESS local|\"\" | "
                                         "killswitch disable all"));
        return 2;
    }

    const bool enable = commandLine.command() == KillSwitchCommandLine::Command::Enable;
    const QString transaction =
        enable ? rules.enableTransaction(commandLine.server(), commandLine.allowLocal(),
                                         KillSwitchRules::localNetworks())
               : rules.disableTransaction();
    if (!nftables.run(transaction, &error)) {
        ToolOutput::error(QStringLiteral("nft failed: ") + error);
        return 4;
    }
    if (enable)
        ToolOutput::info(QStringLiteral("enabled, VPN server %1, local devices %2")
                             .arg(commandLine.server().toString(),
                                  commandLine.allowLocal() ? QStringLiteral("allowed")
                                                           : QStringLiteral("blocked")));
    else
        ToolOutput::info(QStringLiteral("disabled"));
    return 0;
}
