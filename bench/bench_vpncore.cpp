// VpnCore against the bare openvpn program with the same configuration in the same test
// network, in pairs run in alternating order; per-pair ratios with their median and spread:
// - connectToVpn() to Connected, and to protected (the service reports the kill-switch and
//   the DNS tool done), against bare openvpn's start to "Initialization Sequence Completed";
// - the tunnel program killed (SIGKILL to its known process id) to Connected again, less
//   the 1000 ms reconnection delay, against bare openvpn killed, waited for and restarted;
// - disconnectFromVpn() to Disconnected against bare openvpn's SIGTERM to its end.
// The real killswitch and dns tools are put beside this program for the service to run;
// the service keeps an instance of each waiting for its command. Every timed step starts
// once both wait (blocked reading their command), so that no side pays for the start-up of
// instances that earlier steps used.
// Beside the protected row and the stop row, where the time goes on the link to the
// service: each protection command from the program's send to the service's receipt, and
// each tool's report from the service's "finished" to the program's receipt (wall clock; the
// service's log has whole milliseconds, so each figure is within half a millisecond). Needs root
// (network namespaces). Uses a private settings folder.
//
//   bench_vpncore [PAIRS] [no]      (default 30 pairs; "no": the service starts each tool
//                                    when its command comes, for a before-and-after)
#include "BenchSupport.h"
#include "VpnLab.h"
#include "base/AppPaths.h"
#include "core/VpnCore.h"
#include "service/Message.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "vpn/VpnClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <csignal>
#include <unistd.h>

using BenchSupport::bareConfiguration;
using BenchSupport::median;
using BenchSupport::waitFor;

namespace {
const QString appDir = QStringLiteral(VARNEL_BINARY_DIR "/bench");
const QString vpnServicePath = QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service");
constexpr double reconnectDelayMs = 1000;

// Puts a copy of a root-side tool where the client and the service expect it.
bool installTool(const QString &name)
{
    const QString target = appDir + QLatin1Char('/') + name;
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VARNEL_BINARY_DIR "/app/") + name, target);
}

// The process id of the one openvpn the service runs in the client namespace; 0 if none.
qint64 tunnelProcessId(qint64 servicePid)
{
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"),
                {QStringLiteral("--ns"), QString::number(servicePid), QStringLiteral("--nslist"),
                 QStringLiteral("net"), QStringLiteral("-f"),
                 appDir + QStringLiteral("/openvpn/bin/openvpn")});
    pgrep.waitForFinished();
    const QList<QByteArray> pids = pgrep.readAllStandardOutput().trimmed().split('\n');
    return pids.size() == 1 ? pids.first().toLongLong() : 0;
}
// Whether the service's instance of the tool is started and blocked reading its command.
bool toolWaits(const QString &tool)
{
    const QByteArray cmdline =
        QFile::encodeName(appDir + QLatin1Char('/') + tool) + '\0' + QByteArray("--standby") + '\0';
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!command.open(QIODevice::ReadOnly) || command.readAll() != cmdline)
            continue;
        // "0 0x0 ...": in read() on standard input.
        QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
        if (syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith("0 0x0 "))
            return true;
    }
    return false;
}

bool toolsWait = true;

// Now on the wall clock, in ms since the epoch: the clock of the service's log.
double wallMs()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// When the program sent the protection commands of one connection (0: not yet).
struct CommandsSent
{
    bool armed = false;
    double killSwitch = 0, dns = 0;
};
CommandsSent commandsSent;

// Protection commands sent and their runs ended (finished or refused), by tool: a timed
// step starts only when none is under way, so that no late report of an earlier step
// counts as one of its own.
QHash<QString, int> commandsOut, runsEnded;

bool protectionIdle()
{
    for (const QString &tool : {QStringLiteral("killswitch"), QStringLiteral("dns")}) {
        if (commandsOut.value(tool) != runsEnded.value(tool))
            return false;
    }
    return true;
}

// The program's log line of a sent command, "ServiceController: Sent: [start: TOOL ...".
void noteSentCommand(const QString &text)
{
    static const QString sent = QStringLiteral("ServiceController: Sent: [start: ");
    if (!text.startsWith(sent))
        return;
    const QString tool = text.mid(sent.size()).section(QLatin1Char(' '), 0, 0);
    ++commandsOut[tool];
    if (!commandsSent.armed)
        return;
    if (tool == QLatin1String("killswitch") && commandsSent.killSwitch == 0)
        commandsSent.killSwitch = wallMs();
    else if (tool == QLatin1String("dns") && commandsSent.dns == 0)
        commandsSent.dns = wallMs();
}

// What the service's log says of one protection tool's run: when the command came (its
// start or its hand-over to the waiting instance) and when the service sent "finished".
struct ServiceSide
{
    int run = -1;
    double received = 0, finished = 0;
};

// The log's time of a line "yyyy-MM-dd hh:mm:ss.zzz LEVEL text" (UTC), in the middle of
// its millisecond; 0 when the line has none.
double serviceLogTime(const QString &line)
{
    QDateTime time =
        QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    if (!time.isValid())
        return 0;
    time.setTimeSpec(Qt::UTC);
    return double(time.toMSecsSinceEpoch()) + 0.5;
}

// The first run of the tool in the lines of the service's log, with its times.
ServiceSide serviceSideOf(const QStringList &lines, const QString &tool)
{
    ServiceSide side;
    const QString handing = QStringLiteral("ProcessManager: Handing '%1' (run ").arg(tool);
    const QString starting = QStringLiteral("ProcessManager: Starting '%1' (run ").arg(tool);
    for (const QString &line : lines) {
        if (side.run < 0) {
            for (const QString &marker : {handing, starting}) {
                const int at = line.indexOf(marker);
                if (at < 0)
                    continue;
                side.run = line.mid(at + marker.size()).section(QLatin1Char(')'), 0, 0).toInt();
                side.received = serviceLogTime(line);
            }
        } else if (line.contains(QStringLiteral("ProcessManager: Finished '%1' (run %2)")
                                     .arg(tool)
                                     .arg(side.run))) {
            side.finished = serviceLogTime(line);
            break;
        }
    }
    return side;
}

// The lines the service's log got since the offset; the offset moves to the end.
QStringList newServiceLogLines(const QString &path, qint64 &offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QStringList();
    const QByteArray data = file.readAll();
    offset += data.size();
    return QString::fromUtf8(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// On the link to the service, for the protection commands of one step: each command from
// its send to the service's receipt, each report from the service's send to its receipt.
struct LinkTimes
{
    double killSwitchCommand = 0, dnsCommand = 0, killSwitchReport = 0, dnsReport = 0;
};

struct LinkRows
{
    std::vector<double> killSwitchCommand, dnsCommand, killSwitchReport, dnsReport;

    void add(const LinkTimes &times)
    {
        killSwitchCommand.push_back(times.killSwitchCommand);
        dnsCommand.push_back(times.dnsCommand);
        killSwitchReport.push_back(times.killSwitchReport);
        dnsReport.push_back(times.dnsReport);
    }
    void print(const char *step) const
    {
        std::printf("  kill switch command %s, sent -> service's receipt: %s\n", step,
                    BenchSupport::spread(killSwitchCommand).constData());
        std::printf("  DNS command %s, sent -> service's receipt:         %s\n", step,
                    BenchSupport::spread(dnsCommand).constData());
        std::printf("  kill switch report %s, service's send -> receipt:  %s\n", step,
                    BenchSupport::spread(killSwitchReport).constData());
        std::printf("  DNS report %s, service's send -> receipt:          %s\n", step,
                    BenchSupport::spread(dnsReport).constData());
    }
};

void waitForWaitingTools()
{
    if (!waitFor(protectionIdle, 10000))
        std::fprintf(stderr, "bench_vpncore: a protection command is still under way\n");
    if (toolsWait && !waitFor(
                         [] {
                             return toolWaits(QStringLiteral("killswitch")) &&
                                    toolWaits(QStringLiteral("dns"));
                         },
                         5000))
        std::fprintf(stderr, "bench_vpncore: the tools do not wait for their commands\n");
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, QString::fromLatin1(argv[1]).toInt()) : 30;
    toolsWait = argc <= 2 || QByteArray(argv[2]) != "no";
    if (::geteuid() != 0) {
        std::fprintf(stderr, "bench_vpncore: needs root (network namespaces)\n");
        return 2;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        noteSentCommand(text);
        if (qEnvironmentVariableIsSet("BENCH_TRACE"))
            std::fprintf(stderr, "%s %s\n",
                         qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))),
                         qPrintable(text.left(200)));
        else if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text.left(200)));
    });

    if (!installTool(QStringLiteral("killswitch")) || !installTool(QStringLiteral("dns"))) {
        std::fprintf(stderr, "bench_vpncore: cannot put killswitch and dns beside the program\n");
        return 1;
    }
    const bool dataFolderExisted = QDir(AppPaths::programDataPath()).exists();
    VpnLab lab(QStringLiteral("bvc"));
    if (!lab.up()) {
        std::fprintf(stderr, "bench_vpncore: %s\n", qPrintable(lab.errorString()));
        return 1;
    }
    lab.enterClientNamespace();
    QTemporaryDir dir;
    const QString serviceConfig = dir.filePath(QStringLiteral("vpn-service.conf"));
    QFile(serviceConfig).open(QIODevice::WriteOnly);
    const QString serviceLog = AppPaths::programDataPath() + QStringLiteral("/vpn-service.log");
    qint64 serviceLogOffset = QFileInfo(serviceLog).size();
    QProcess *service = lab.startInClient(
        {vpnServicePath, QStringLiteral("--config"), serviceConfig, QStringLiteral("--app-dir"),
         appDir, QStringLiteral("--data-dir"), AppPaths::programDataPath(),
         QStringLiteral("--port"), QStringLiteral("57555"), QStringLiteral("--tool-standby"),
         toolsWait ? QStringLiteral("yes") : QStringLiteral("no")});
    waitFor(
        [] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, 57555);
            return probe.waitForConnected(100);
        },
        10000);
    ServiceController controller(true);
    if (!waitFor([&] { return controller.isConnected(); }, 10000)) {
        std::fprintf(stderr, "bench_vpncore: vpn-service not reachable\n");
        return 1;
    }

    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUserName(lab.user());
    settings.setPassword(lab.password());
    settings.setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    settings.setUdpPortIndex(GeneralSettings::allowedUdpPorts().indexOf(1194));
    settings.setKillswitchEnabled(true);
    settings.setAutoReconnectionOnError(true);

    // The service's reports of the protection tools: the moment each is in force.
    int killSwitchDone = 0, dnsDone = 0;
    // When each was last reported done, in ms on the clock below.
    QElapsedTimer clock;
    clock.start();
    double killSwitchAt = 0, dnsAt = 0;
    // When the program received each run's "finished", on the wall clock, by run.
    QHash<int, double> finishedReceived;
    QObject::connect(&controller, &ServiceController::processOutput, [&](const QString &line) {
        const Message message(line);
        if (message.isFinished() || (message.isValid() && message.status() != 0))
            ++runsEnded[message.tagName()];
        if (!message.isFinished())
            return;
        // "finished:RUN,CODE,TAG"
        finishedReceived.insert(
            line.section(QLatin1Char(':'), 1).section(QLatin1Char(','), 0, 0).toInt(), wallMs());
        if (message.tagName() == QLatin1String("killswitch")) {
            ++killSwitchDone;
            killSwitchAt = clock.nsecsElapsed() / 1e6;
        } else if (message.tagName() == QLatin1String("dns")) {
            ++dnsDone;
            dnsAt = clock.nsecsElapsed() / 1e6;
        }
    });

    VpnCore core(nullptr);
    core.setVpnServerIp(lab.serverIp(), QStringLiteral("Lab"));
    const auto connected = [&core] { return core.connectionState() == ConnectionState::Connected; };

    std::vector<double> connectRatio, protectedRatio, reconnectRatio, stopRatio;
    std::vector<double> coreConnect, coreProtected, coreReconnect, coreStop;
    std::vector<double> killSwitchAfterConnected, dnsAfterConnected;
    LinkRows connectLink, stopLink;
    std::vector<double> bareConnect, bareReconnect, bareStop;
    const QString barePath = dir.filePath(QStringLiteral("bare.ovpn"));
    bool bareReady = false;

    // One VpnCore round: connect, protected, reconnection after a kill, disconnect.
    struct CoreTimes
    {
        double connect = 0, protect = 0, reconnect = 0, stop = 0;
        double killSwitch = 0, dns = 0;  // in force, after Connected
        LinkTimes connectLink, stopLink; // for the protection, and for its lifting
    };
    // From here, the first kill-switch and DNS commands sent are those of the step.
    const auto watchLink = [&] {
        newServiceLogLines(serviceLog, serviceLogOffset);
        commandsSent = CommandsSent();
        commandsSent.armed = true;
    };
    // The step's commands and reports, from both logs once both tools' runs have ended.
    const auto linkTimes = [&](LinkTimes &times) -> bool {
        commandsSent.armed = false;
        const QStringList serviceLines = newServiceLogLines(serviceLog, serviceLogOffset);
        const ServiceSide killSwitchRun = serviceSideOf(serviceLines, QStringLiteral("killswitch"));
        const ServiceSide dnsRun = serviceSideOf(serviceLines, QStringLiteral("dns"));
        if (commandsSent.killSwitch == 0 || commandsSent.dns == 0 || killSwitchRun.finished == 0 ||
            dnsRun.finished == 0 || !finishedReceived.contains(killSwitchRun.run) ||
            !finishedReceived.contains(dnsRun.run)) {
            std::fprintf(stderr,
                         "bench_vpncore: the protection commands are not in the logs "
                         "(%s): sent %.0f %.0f, runs %d %d, finished %.0f %.0f, received %d %d\n",
                         qPrintable(serviceLog), commandsSent.killSwitch, commandsSent.dns,
                         killSwitchRun.run, dnsRun.run, killSwitchRun.finished, dnsRun.finished,
                         int(finishedReceived.contains(killSwitchRun.run)),
                         int(finishedReceived.contains(dnsRun.run)));
            return false;
        }
        times.killSwitchCommand = killSwitchRun.received - commandsSent.killSwitch;
        times.dnsCommand = dnsRun.received - commandsSent.dns;
        times.killSwitchReport = finishedReceived.value(killSwitchRun.run) - killSwitchRun.finished;
        times.dnsReport = finishedReceived.value(dnsRun.run) - dnsRun.finished;
        return true;
    };
    const auto coreRound = [&](CoreTimes &times) -> bool {
        waitForWaitingTools();
        const int killSwitchBefore = killSwitchDone, dnsBefore = dnsDone;
        watchLink();
        QElapsedTimer timer;
        timer.start();
        core.connectToVpn();
        if (!waitFor(connected, 30000)) {
            std::fprintf(stderr, "bench_vpncore: the core did not connect\n");
            return false;
        }
        times.connect = timer.nsecsElapsed() / 1e6;
        const double connectedAt = clock.nsecsElapsed() / 1e6;
        // With BENCH_TRACE: the moment on the clock of the service's log, to put beside it.
        if (qEnvironmentVariableIsSet("BENCH_TRACE"))
            std::fprintf(stderr, "Connected at %s\n",
                         qPrintable(QDateTime::currentDateTime().toString(
                             QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))));
        if (!waitFor([&] { return killSwitchDone > killSwitchBefore && dnsDone > dnsBefore; },
                     10000)) {
            std::fprintf(stderr, "bench_vpncore: no protection reported\n");
            return false;
        }
        times.protect = timer.nsecsElapsed() / 1e6;
        times.killSwitch = killSwitchAt - connectedAt;
        times.dns = dnsAt - connectedAt;
        if (!linkTimes(times.connectLink))
            return false;
        if (!bareReady) {
            const QString credentials = dir.filePath(QStringLiteral("credentials"));
            QFile file(credentials);
            file.open(QIODevice::WriteOnly);
            file.write(lab.user().toUtf8() + "\n" + lab.password().toUtf8() + "\n");
            file.close();
            QFile bare(barePath);
            bare.open(QIODevice::WriteOnly);
            bare.write(bareConfiguration(core.vpnClient()->configFilePath(), credentials));
            bareReady = true;
        }

        // The tunnel program's process id is looked up before the clock starts.
        const qint64 pid = tunnelProcessId(service->processId());
        if (pid <= 0) {
            std::fprintf(stderr, "bench_vpncore: no single tunnel program found\n");
            return false;
        }
        waitForWaitingTools();
        const int killSwitchAtKill = killSwitchDone, dnsAtKill = dnsDone;
        timer.restart();
        ::kill(pid_t(pid), SIGKILL);
        if (!waitFor([&core] { return core.connectionState() != ConnectionState::Connected; },
                     10000) ||
            !waitFor(connected, 30000)) {
            std::fprintf(stderr, "bench_vpncore: the core did not reconnect\n");
            return false;
        }
        times.reconnect = timer.nsecsElapsed() / 1e6 - reconnectDelayMs;
        // Untimed: the protection of the new connection is in force before the disconnection.
        waitFor([&] { return killSwitchDone > killSwitchAtKill && dnsDone > dnsAtKill; }, 10000);

        waitForWaitingTools();
        const int killSwitchOn = killSwitchDone, dnsOn = dnsDone;
        watchLink();
        timer.restart();
        core.disconnectFromVpn();
        if (!waitFor([&core] { return core.connectionState() == ConnectionState::Disconnected; },
                     30000)) {
            std::fprintf(stderr, "bench_vpncore: the core did not disconnect\n");
            return false;
        }
        times.stop = timer.nsecsElapsed() / 1e6;
        // The kill switch and the DNS are lifted before anything else runs.
        waitFor([&] { return killSwitchDone > killSwitchOn && dnsDone > dnsOn; }, 10000);
        waitFor(protectionIdle, 10000);
        if (!linkTimes(times.stopLink))
            return false;
        QThread::msleep(200);
        return true;
    };

    for (int run = 0; run < runs; ++run) {
        CoreTimes mine;
        BenchSupport::BareTimes bare;
        // Alternating order; the first pair starts with the core, which writes the bare
        // configuration.
        const bool bareFirst = run % 2 == 1;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == bareFirst) {
                waitForWaitingTools();
                if (!BenchSupport::timeBareOpenVpn(appDir + QStringLiteral("/openvpn/bin/openvpn"),
                                                   barePath, bare, true)) {
                    std::fprintf(stderr, "bench_vpncore: bare openvpn did not connect\n%s\n",
                                 bare.output.constData());
                    return 1;
                }
                QThread::msleep(200);
            } else if (!coreRound(mine)) {
                return 1;
            }
        }
        coreConnect.push_back(mine.connect);
        coreProtected.push_back(mine.protect);
        coreReconnect.push_back(mine.reconnect);
        coreStop.push_back(mine.stop);
        killSwitchAfterConnected.push_back(mine.killSwitch);
        dnsAfterConnected.push_back(mine.dns);
        connectLink.add(mine.connectLink);
        stopLink.add(mine.stopLink);
        bareConnect.push_back(bare.connect);
        bareReconnect.push_back(bare.reconnect);
        bareStop.push_back(bare.stop);
        connectRatio.push_back(mine.connect / bare.connect);
        protectedRatio.push_back(mine.protect / bare.connect);
        reconnectRatio.push_back(mine.reconnect / bare.reconnect);
        stopRatio.push_back(mine.stop / bare.stop);
    }

    lab.down();
    if (!dataFolderExisted)
        QDir(AppPaths::programDataPath()).removeRecursively();

    std::printf("pairs: %d, alternating order; times in ms, ratios per pair\n", runs);
    std::printf("VpnCore connectToVpn -> Connected:   %s\n",
                BenchSupport::spread(coreConnect).constData());
    std::printf("VpnCore connectToVpn -> protected:   %s\n",
                BenchSupport::spread(coreProtected).constData());
    std::printf("  kill switch in force after Connected: %s\n",
                BenchSupport::spread(killSwitchAfterConnected).constData());
    std::printf("  DNS in force after Connected:         %s\n",
                BenchSupport::spread(dnsAfterConnected).constData());
    connectLink.print("at connection");
    std::printf("bare openvpn start -> connected:     %s\n",
                BenchSupport::spread(bareConnect).constData());
    std::printf("ratio Connected / bare connect:      %s (goal <= 1.15)\n",
                BenchSupport::spread(connectRatio, "x").constData());
    std::printf("ratio protected / bare connect:      %s (goal <= 1.5)\n",
                BenchSupport::spread(protectedRatio, "x").constData());
    std::printf("VpnCore killed -> Connected, less the %.0f ms delay: %s\n", reconnectDelayMs,
                BenchSupport::spread(coreReconnect).constData());
    std::printf("bare openvpn kill, wait, restart -> connected: %s\n",
                BenchSupport::spread(bareReconnect).constData());
    std::printf("ratio reconnection / bare restart:   %s\n",
                BenchSupport::spread(reconnectRatio, "x").constData());
    std::printf("VpnCore disconnectFromVpn -> Disconnected: %s\n",
                BenchSupport::spread(coreStop).constData());
    std::printf("bare openvpn SIGTERM -> ended:       %s\n",
                BenchSupport::spread(bareStop).constData());
    std::printf("ratio stop / bare stop:              %s (goal <= 1.3)\n",
                BenchSupport::spread(stopRatio, "x").constData());
    stopLink.print("at stop");
    return 0;
}
