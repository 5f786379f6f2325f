// Time from OpenVpnClient::start() to Connected over UDP, against the bare openvpn program
// reaching its connected state with the same configuration in the same test network, and
// the time from stop() to Disconnected. Needs root (network namespaces).
//
//   bench_openvpnconnect [RUNS]      (default 15 runs of each; medians and ratios printed)
#include "BenchSupport.h"
#include "VpnLab.h"
#include "base/AppPaths.h"
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

using BenchSupport::bareConfiguration;
using BenchSupport::median;
using BenchSupport::waitFor;

namespace {
// Passed as --app-dir to the service; the bare openvpn program is run from under it at
// /openvpn/bin/openvpn.
const QString appDir = QStringLiteral(VARNEL_BINARY_DIR "/bench");
const QString vpnServicePath = QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service");

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A run count given on the command line is raised to at least 3.
    const int runs = argc > 1 ? qMax(3, QString::fromLatin1(argv[1]).toInt()) : 15;
    if (::geteuid() != 0) {
        std::fprintf(stderr, "bench_openvpnconnect: needs root (network namespaces)\n");
        return 2;
    }
    // These are static because a message handler is a plain function pointer, so the lambda below
    // cannot capture.
    static QElapsedTimer clock;
    clock.start();
    static const bool trace = qEnvironmentVariableIsSet("BENCH_TRACE");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        // Warnings and worse are always printed; info and debug only when BENCH_TRACE is set. Each
        // line carries milliseconds since start and at most 150 characters of text.
        if ((type != QtInfoMsg && type != QtDebugMsg) || trace)
            std::fprintf(stderr, "%8.1f %s\n", clock.nsecsElapsed() / 1e6,
                         qPrintable(text.left(150)));
    });

    // Remembered so that the data folder is removed at the end only when it did not exist before.
    const bool dataFolderExisted = QDir(AppPaths::programDataPath()).exists();
    VpnLab lab(QStringLiteral("bch"));
    if (!lab.up()) {
        std::fprintf(stderr, "bench_openvpnconnect: %s\n", qPrintable(lab.errorString()));
        return 1;
    }
    lab.enterClientNamespace();
    QTemporaryDir dir;
    const QString serviceConfig = dir.filePath(QStringLiteral("vpn-service.conf"));
    // The service is started with an empty configuration file.
    QFile(serviceConfig).open(QIODevice::WriteOnly);
    lab.startInClient({vpnServicePath, QStringLiteral("--config"), serviceConfig,
                       QStringLiteral("--app-dir"), appDir, QStringLiteral("--data-dir"),
                       AppPaths::programDataPath(), QStringLiteral("--port"),
                       QStringLiteral("57555")});
    // Waits up to 10 s for port 57555, the one given to the service, to accept. The result is
    // ignored; the controller check below decides.
    waitFor(
        [] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, 57555);
            return probe.waitForConnected(100);
        },
        10000);
    ServiceController controller(true);
    if (!waitFor([&] { return controller.isConnected(); }, 10000)) {
        std::fprintf(stderr, "bench_openvpnconnect: vpn-service not reachable\n");
        return 1;
    }

    // The same connection data serves every run: OpenVPN over UDP to the lab server on port 1194.
    const ConnectionData data(lab.user(), lab.password(), lab.serverIp(),
                              NetworkProtocol::OpenVpnUdp, 1194, false, false, false, DnsSettings(),
                              DnsType::ObtainAutomatically);
    std::vector<double> clientStart, clientStop, bareStart, bareStop;
    QByteArray bareConfig;
    const QString barePath = dir.filePath(QStringLiteral("bare.ovpn"));

    for (int run = 0; run < runs; ++run) {
        // A fresh client and state for each run, so no run starts from a previous run's
        // connection.
        OpenVpnClient client;
        client.setConnectionData(data);
        ConnectionState::Id state = ConnectionState::Disconnected;
        QObject::connect(&client, &VpnClient::connectionStateChanged,
                         [&state](ConnectionState::Id id, const QString &, bool, const QString &) {
                             state = id;
                         });
        QElapsedTimer timer;
        timer.start();
        client.start();
        // The time runs from just before start() until the Connected state is reported, including
        // everything the client does in between.
        if (!waitFor([&] { return state == ConnectionState::Connected; }, 30000)) {
            std::fprintf(stderr, "bench_openvpnconnect: the client did not connect\n");
            return 1;
        }
        clientStart.push_back(timer.nsecsElapsed() / 1e6);
        // Built once, from the first connected client's configuration file, with a credentials
        // file holding the user and password on separate lines.
        if (bareConfig.isEmpty()) {
            const QString credentials = dir.filePath(QStringLiteral("credentials"));
            QFile file(credentials);
            file.open(QIODevice::WriteOnly);
            file.write(lab.user().toUtf8() + "\n" + lab.password().toUtf8() + "\n");
            file.close();
            bareConfig = bareConfiguration(client.configFilePath(), credentials);
        }
        timer.restart();
        client.stop();
        if (!waitFor([&] { return state == ConnectionState::Disconnected; }, 30000)) {
            std::fprintf(stderr, "bench_openvpnconnect: the client did not disconnect\n");
            return 1;
        }
        clientStop.push_back(timer.nsecsElapsed() / 1e6);
        // A 200 ms pause separates the client's stop from the bare program's start.
        QThread::msleep(200);

        // The bare program with the same configuration, right after, under the same load.
        if (run == 0) {
            QFile bareFile(barePath);
            bareFile.open(QIODevice::WriteOnly);
            bareFile.write(bareConfig);
            bareFile.close();
        }
        BenchSupport::BareTimes bare;
        // The bare program runs right after the client within the same run, so both see the same
        // load; no reconnect is timed here.
        if (!BenchSupport::timeBareOpenVpn(appDir + QStringLiteral("/openvpn/bin/openvpn"),
                                           barePath, bare)) {
            std::fprintf(stderr, "bench_openvpnconnect: bare openvpn did not connect\n%s\n",
                         bare.output.constData());
            return 1;
        }
        bareStart.push_back(bare.connect);
        bareStop.push_back(bare.stop);
        QThread::msleep(200);
    }

    // The lab is taken down before the figures are printed.
    lab.down();
    if (!dataFolderExisted)
        QDir(AppPaths::programDataPath()).removeRecursively();

    // Each ratio is the client's median over the bare program's; above 1 means the client is
    // slower.
    const double cs = median(clientStart), bs = median(bareStart), ct = median(clientStop),
                 bt = median(bareStop);
    std::printf("runs: %d each\n", runs);
    std::printf(
        "start to connected: client median %.1f ms, bare openvpn median %.1f ms, ratio %.3f\n", cs,
        bs, cs / bs);
    std::printf("stop to disconnected: client median %.1f ms, bare openvpn (SIGTERM to exit) "
                "median %.1f ms, ratio %.3f\n",
                ct, bt, ct / bt);
    return 0;
}
