// killswitch: blocks every outgoing packet that does not go through the VPN tunnel.
//
//   killswitch enable all ADDRESS local|""   load (or replace) the blocking table
//   killswitch disable all                   remove it
//
// ADDRESS is the VPN server's public IPv4 or IPv6 address. Runs as root; it changes only
// the nftables table it owns and exits non-zero with a message when anything fails.
#include "BuildConfig.h"
#include "KillSwitchRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace {

void printMessage(FILE *stream, const QString &text)
{
    std::fprintf(stream, "killswitch: %s\n", qUtf8Printable(text));
    std::fflush(stream);
}

int usage(const QString &reason)
{
    printMessage(stderr, reason);
    printMessage(stderr, QStringLiteral("usage: killswitch enable all ADDRESS local|\"\" | "
                                        "killswitch disable all"));
    return 2;
}

QString nftProgram()
{
    // Fixed locations only: a root program never looks programs up on a search path.
    for (const char *path : {"/usr/sbin/nft", "/sbin/nft", "/usr/bin/nft"}) {
        const QFileInfo info(QString::fromLatin1(path));
        if (info.isFile() && info.isExecutable())
            return info.filePath();
    }
    return QString();
}

int runNft(const QString &transaction)
{
    const QString program = nftProgram();
    if (program.isEmpty()) {
        printMessage(stderr, QStringLiteral("nft not found"));
        return 3;
    }
    QProcess nft;
    nft.setProcessChannelMode(QProcess::MergedChannels);
    nft.start(program, {QStringLiteral("-f"), QStringLiteral("-")});
    if (!nft.waitForStarted(10000)) {
        printMessage(stderr, QStringLiteral("cannot start nft: ") + nft.errorString());
        return 3;
    }
    nft.write(transaction.toUtf8());
    nft.closeWriteChannel();
    if (!nft.waitForFinished(30000)) {
        nft.kill();
        nft.waitForFinished(1000);
        printMessage(stderr, QStringLiteral("nft did not finish"));
        return 3;
    }
    const QString output = QString::fromUtf8(nft.readAll()).trimmed();
    if (nft.exitStatus() != QProcess::NormalExit || nft.exitCode() != 0) {
        printMessage(
            stderr,
            QStringLiteral("nft failed (exit code %1): %2").arg(nft.exitCode()).arg(output));
        return 4;
    }
    return 0;
}

// Only a plain numeric address is accepted: no host names, no scope ids, no masks.
bool parseServerAddress(const QString &text, QHostAddress &address)
{
    if (text.isEmpty() || text.size() > 45)
        return false;
    for (const QChar c : text) {
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || c == QLatin1Char('.') ||
              c == QLatin1Char(':')))
            return false;
    }
    if (!address.setAddress(text))
        return false;
    if (address.protocol() != QAbstractSocket::IPv4Protocol &&
        address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    // An address that opens everything is not a VPN server.
    return !(address.isNull() || address == QHostAddress::AnyIPv4 ||
             address == QHostAddress::AnyIPv6 || address.isMulticast() ||
             address == QHostAddress::Broadcast);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    const KillSwitchRules rules(QString::fromLatin1(BuildConfig::brandId) +
                                QStringLiteral("_killswitch"));

    if (args.size() == 2 && args.at(0) == QLatin1String("disable") &&
        args.at(1) == QLatin1String("all")) {
        const int result = runNft(rules.disableTransaction());
        if (result == 0)
            printMessage(stdout, QStringLiteral("disabled"));
        return result;
    }

    if (args.size() == 4 && args.at(0) == QLatin1String("enable") &&
        args.at(1) == QLatin1String("all")) {
        QHostAddress server;
        if (!parseServerAddress(args.at(2), server))
            return usage(QStringLiteral("invalid VPN server address"));
        const QString local = args.at(3);
        if (!local.isEmpty() && local != QLatin1String("local"))
            return usage(QStringLiteral("the last argument must be \"local\" or empty"));
        const bool allowLocal = !local.isEmpty();
        const int result = runNft(rules.enableTransaction(server, allowLocal));
        if (result == 0)
            printMessage(stdout,
                         QStringLiteral("enabled, VPN server %1, local devices %2")
                             .arg(server.toString(), allowLocal ? QStringLiteral("allowed")
                                                                : QStringLiteral("blocked")));
        return result;
    }

    return usage(QStringLiteral("unknown command line"));
}
