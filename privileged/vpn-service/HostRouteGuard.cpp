/*
 * Before each openvpn run, works out which host routes its checked configuration will make openvpn
 * add outside the tunnel that the main table lacks, and records the "ip" arguments that remove
 * them in a per-run WireGuardRecord file. runStarting reads the configuration named after --config
 * and /proc/net/route, turns the kernel listing into "ip route" text with mainTableFromKernel,
 * feeds both to removals and saves the result. runStarted adds the process id, and runEnded undoes
 * what the record names and then sweeps the folder. m_runs maps run ids to their records, and
 * cleanUp skips exactly those paths while undoing every other record file.
 */
#include "vpn-service/HostRouteGuard.h"

#include "common/NumericAddress.h"
#include "common/ObjectLog.h"
#include "common/SecurePath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSet>

#include <unistd.h>

namespace {

// Upper bound in bytes on the configuration read, passed to SecurePath::readFile.
const qint64 maxConfigSize = 1024 * 1024;

// True only for text that NumericAddress::parseHost accepts and whose address is IPv4; host names
// and IPv6 addresses give false.
bool isIpv4Host(const QString &text)
{
    QHostAddress address;
    return NumericAddress::parseHost(text, &address) &&
           address.protocol() == QAbstractSocket::IPv4Protocol;
}

bool isDeviceName(const QString &text)
{
    // One to fifteen letters, digits, '_', '.' or '-': the length limit of a Linux interface name,
    // with no blank or other character that could reach an "ip" argument.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]{1,15}$"));
    return pattern.match(text).hasMatch();
}

// The word after the key in a line of "ip route" words, or "".
QString valueAfter(const QStringList &words, const QString &key)
{
    // A key that is the last word gives "" too, since value() past the end returns an empty
    // string.
    const int index = words.indexOf(key);
    return index >= 0 ? words.value(index + 1) : QString();
}

// An IPv4 address as /proc/net/route writes it: eight hex digits of the address as it
// lies in memory (network order), so on this host's byte order.
bool kernelAddress(const QByteArray &hex, quint32 *networkOrder)
{
    // Exactly eight hex digits, so the value fits 32 bits; for example, on a little-endian host
    // "0100A8C0" becomes 0x0100A8C0, whose bytes in memory are C0 A8 00 01, the address
    // 192.168.0.1.
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    if (!pattern.match(QString::fromLatin1(hex)).hasMatch())
        return false;
    *networkOrder = quint32(hex.toULong(nullptr, 16));
    return true;
}

QString dottedAddress(quint32 networkOrder)
{
    // Reading the bytes in memory order gives the octets in network order whatever the host's byte
    // order, as in the example above.
    const auto *bytes = reinterpret_cast<const unsigned char *>(&networkOrder);
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

// The prefix length of a contiguous mask; -1 for any other.
int prefixLength(quint32 networkOrder)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(&networkOrder);
    // Rebuilds the mask in host order from the network-order bytes; bytes FF FF FF 00 give
    // 0xFFFFFF00, 24 leading ones, and the contiguous value 0xFFFFFF00 matches, so 24; bytes FF 00
    // FF 00 give 0xFF00FF00, 8 leading ones, and 0xFF000000 differs, so -1.
    const quint32 mask = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 |
                         quint32(bytes[2]) << 8 | quint32(bytes[3]);
    int bits = 0;
    while (bits < 32 && (mask & (0x80000000u >> bits)))
        ++bits;
    // Zero bits is handled apart because shifting a 32-bit value by 32 is undefined.
    const quint32 contiguous = bits == 0 ? 0 : ~quint32(0) << (32 - bits);
    return mask == contiguous ? bits : -1;
}

} // namespace

HostRouteGuard::HostRouteGuard(const QString &folder) : m_folder(folder) {}

void HostRouteGuard::log(const QString &text) const
{
    ObjectLog::info("HostRouteGuard") << text;
}

QString HostRouteGuard::recordPath(int id) const
{
    // The name carries the service's process id and the run id; cleanUp finds every such file
    // through the pattern openvpn-routes-*.dat.
    return QStringLiteral("%1/openvpn-routes-%2-%3.dat").arg(m_folder).arg(::getpid()).arg(id);
}

QStringList HostRouteGuard::removals(const QByteArray &config, const QString &mainTable)
{
    static const QSet<QString> routeTypes{
        QStringLiteral("unicast"),   QStringLiteral("unreachable"), QStringLiteral("blackhole"),
        QStringLiteral("prohibit"),  QStringLiteral("throw"),       QStringLiteral("local"),
        QStringLiteral("broadcast"), QStringLiteral("multicast"),   QStringLiteral("anycast"),
        QStringLiteral("nat")};
    // What the main table holds: the destinations, and the default gateway openvpn takes
    // for "net_gateway" (the first default route, as "via ADDRESS dev NAME").
    QSet<QString> present;
    QStringList netGateway;
    for (const QString &line : mainTable.split(QLatin1Char('\n'))) {
        QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && routeTypes.contains(words.constFirst()))
            words.removeFirst();
        if (words.isEmpty())
            continue;
        QString destination = words.constFirst();
        // Host routes may show as "ADDRESS/32"; the suffix is chopped so they compare with the
        // bare addresses the configuration names.
        if (destination.endsWith(QLatin1String("/32")))
            destination.chop(3);
        // Every destination counts, whatever its type or gateway, so a host route that exists
        // before the run is never recorded.
        present.insert(destination);
        // Only the first default route whose words pass the checks below sets netGateway; later
        // default routes are skipped.
        if (destination != QLatin1String("default") || !netGateway.isEmpty())
            continue;
        const QString via = valueAfter(words, QStringLiteral("via"));
        const QString device = valueAfter(words, QStringLiteral("dev"));
        if (!isDeviceName(device) || (!via.isEmpty() && !isIpv4Host(via)))
            continue;
        if (!via.isEmpty())
            netGateway << QStringLiteral("via") << via;
        netGateway << QStringLiteral("dev") << device;
    }

    QStringList result;
    const auto add = [&](const QString &destination, const QStringList &gateway) {
        if (present.contains(destination) || gateway.isEmpty())
            return;
        const QString removal =
            (QStringList{QStringLiteral("-4"), QStringLiteral("route"), QStringLiteral("del"),
                         destination + QStringLiteral("/32")} +
             gateway)
                .join(QLatin1Char('\n'));
        // A remote named twice, or also routed through the same gateway, yields one removal.
        if (!result.contains(removal))
            result << removal;
    };
    // The checked copy: one directive a line, words apart by one blank (quoted only when
    // they hold blanks, which no address does).
    for (const QByteArray &line : config.split('\n')) {
        // words.value() past the end gives "", which isIpv4Host rejects, so short lines fall
        // through both branches.
        const QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '));
        const QString directive = words.constFirst();
        // Only numeric, non-loopback remotes count: the address of a host name is not known here.
        if (directive == QLatin1String("remote") && isIpv4Host(words.value(1)) &&
            !QHostAddress(words.value(1)).isLoopback()) {
            // redirect-gateway keeps the server outside the tunnel through net_gateway.
            add(words.value(1), netGateway);
        } else if (directive == QLatin1String("route") && isIpv4Host(words.value(1)) &&
                   words.value(2) == QLatin1String("255.255.255.255")) {
            const QString gateway = words.value(3);
            if (gateway == QLatin1String("net_gateway"))
                add(words.value(1), netGateway);
            else if (isIpv4Host(gateway))
                add(words.value(1), {QStringLiteral("via"), gateway});
            // Other gateways lie in the tunnel: its routes go with its device.
        }
    }
    return result;
}

QString HostRouteGuard::mainTableFromKernel(const QByteArray &procNetRoute)
{
    // Flags of the listing: a gateway, and a route that refuses.
    const ulong gatewayFlag = 0x2, rejectFlag = 0x200;
    QStringList lines;
    const QList<QByteArray> rows = procNetRoute.split('\n');
    for (int i = 1; i < rows.size(); ++i) { // the first is the heading
        // Fields by position: device, destination, gateway, flags, and at index 7 the mask; rows
        // with fewer than eight fields, such as the empty piece after the last line end, are
        // skipped.
        const QList<QByteArray> fields = rows.at(i).simplified().split(' ');
        if (fields.size() < 8)
            continue;
        const QString device = QString::fromLatin1(fields.at(0));
        bool flagsOk = false;
        const ulong flags = fields.at(3).toULong(&flagsOk, 16);
        quint32 destination = 0, gateway = 0, mask = 0;
        if (!flagsOk || !kernelAddress(fields.at(1), &destination) ||
            !kernelAddress(fields.at(2), &gateway) || !kernelAddress(fields.at(7), &mask))
            continue;
        const int bits = prefixLength(mask);
        // A non-contiguous mask, or a destination with bits outside the mask, has no
        // "DESTINATION/BITS" form and is skipped.
        if (bits < 0 || (destination & ~mask) != 0)
            continue;
        // removals drops this "unreachable" word again, so refusing routes still count as present.
        QString line = flags & rejectFlag ? QStringLiteral("unreachable ") : QString();
        // Zero bits prints as "default" and 32 bits as the bare address, as "ip route show" does.
        if (bits == 0)
            line += QStringLiteral("default");
        else if (bits == 32)
            line += dottedAddress(destination);
        else
            line += dottedAddress(destination) + QLatin1Char('/') + QString::number(bits);
        if (flags & gatewayFlag)
            line += QStringLiteral(" via ") + dottedAddress(gateway);
        // "*": no device (a route that refuses or drops).
        if (device != QLatin1String("*")) {
            // A device name that isDeviceName refuses drops the whole line, not just its "dev"
            // part.
            if (!isDeviceName(device))
                continue;
            line += QStringLiteral(" dev ") + device;
        }
        lines << line;
    }
    // No line end after the last line; an empty or unreadable listing gives "".
    return lines.join(QLatin1Char('\n'));
}

void HostRouteGuard::cleanUp()
{
    QSet<QString> ours;
    // Paths of the runs this instance still tracks; their records are handled by runEnded, not
    // here.
    for (const WireGuardRecord &record : qAsConst(m_runs))
        ours.insert(record.path());
    // Hidden and system entries are listed too, so no matching record file is left out.
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("openvpn-routes-*.dat")},
                                                       QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = m_folder + QLatin1Char('/') + name;
        if (ours.contains(path))
            continue;
        QStringList messages;
        // Whatever the record's clean-up reports is logged, one message a line.
        WireGuardRecord::cleanUp(path, &messages);
        for (const QString &message : qAsConst(messages))
            log(message);
    }
}

void HostRouteGuard::runStarting(int id, const QStringList &arguments)
{
    const QString path = recordPath(id);
    WireGuardRecord record(path);
    record.start(0, QString(), QStringLiteral("openvpn"));
    // Registered before any check, so runStarted and runEnded find the id even when nothing gets
    // recorded; both act on the file only if it exists.
    m_runs.insert(id, record);

    // The configuration path is the word after --config; with --config as the last argument,
    // value() gives "".
    const int option = arguments.indexOf(QStringLiteral("--config"));
    QByteArray config;
    uid_t owner = 0;
    QString error;
    QFile kernelTable(QStringLiteral("/proc/net/route"));
    if (option < 0 || !SecurePath::readFile(arguments.value(option + 1), maxConfigSize, &config,
                                            &owner, &error)) {
        log(QStringLiteral("cannot tell the host routes of openvpn run %1: %2").arg(id).arg(error));
        return;
    }
    if (!kernelTable.open(QIODevice::ReadOnly)) {
        log(QStringLiteral("cannot tell the host routes of openvpn run %1: %2")
                .arg(id)
                .arg(kernelTable.errorString()));
        return;
    }
    // The table is read before openvpn starts, so the routes it will add are not yet present and
    // get recorded.
    const QStringList routes = removals(config, mainTableFromKernel(kernelTable.readAll()));
    // With nothing to remove no file is written, so runStarted saves none and runEnded has nothing
    // to undo.
    if (routes.isEmpty())
        return;
    for (const QString &route : routes)
        record.addRoute(route);
    if (!record.save(&error)) {
        log(QStringLiteral("cannot record the host routes of openvpn run %1: %2")
                .arg(id)
                .arg(error));
        return;
    }
    // m_runs holds its own WireGuardRecord value from the insert above, so the saved one with
    // routes replaces it.
    m_runs.insert(id, record);
    log(QStringLiteral("openvpn run %1 may add %2 host routes outside the tunnel")
            .arg(id)
            .arg(routes.size()));
}

void HostRouteGuard::runStarted(int id, qint64 pid)
{
    const auto it = m_runs.find(id);
    if (it == m_runs.end())
        return;
    it->setOwner(pid_t(pid));
    QString error;
    // Saves again only when runStarting wrote a file; a run without host routes stays without one.
    if (QFileInfo::exists(it->path()) && !it->save(&error))
        log(QStringLiteral("cannot record openvpn run %1: %2").arg(id).arg(error));
}

void HostRouteGuard::runEnded(int id)
{
    if (!m_runs.contains(id))
        return;
    // take() drops the run from m_runs first, so the cleanUp below no longer treats its path as
    // this instance's.
    const WireGuardRecord record = m_runs.take(id);
    if (QFileInfo::exists(record.path())) {
        // The process has ended (reaped): what it did not remove itself goes now.
        QStringList messages;
        WireGuardRecord::cleanUp(record.path(), &messages);
        for (const QString &message : qAsConst(messages))
            log(QStringLiteral("openvpn run %1 ended: %2").arg(id).arg(message));
    }
    // Then undoes every other record file in the folder that m_runs does not hold.
    cleanUp();
}
