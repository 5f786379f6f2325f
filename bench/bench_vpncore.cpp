// Time from VpnCore::connectToVpn() to Connected over UDP, and from a killed tunnel program
// to Connected again (less the 1000 ms reconnection delay), against the bare openvpn
// program reaching its connected state with the same configuration in the same test
// network. Needs root (network namespaces). Uses a private settings folder.
//
//   bench_vpncore [RUNS]      (default 10 runs of each; medians and ratios printed)
#include "BenchSupport.h"
#include "VpnLab.h"
#include "app/base/AppPaths.h"
#include "core/VpnCore.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "vpn/VpnClient.h"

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
#include <vector>

#include <unistd.h>

using BenchSupport::bareConfiguration;
using BenchSupport::median;
using BenchSupport::waitFor;

namespace {
const QString appDir = QStringLiteral(VARNEL_BINARY_DIR "/bench");
const QString vpnServicePath = QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service");
constexpr double reconnectDelayMs = 1000;

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, QString::fromLatin1(argv[1]).toInt()) : 10;
    if (::geteuid() != 0) {
        std::fprintf(stderr, "bench_vpncore: needs root (network namespaces)\n");
        return 2;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("BENCH_TRACE"))
            std::fprintf(stderr, "%s\n", qPrintable(text.left(200)));
    });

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
    QProcess *service = lab.startInClient(
        {vpnServicePath, QStringLiteral("--config"), serviceConfig, QStringLiteral("--app-dir"),
         appDir, QStringLiteral("--data-dir"), AppPaths::programDataPath(),
         QStringLiteral("--port"), QStringLiteral("57555")});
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
    settings.setKillswitchEnabled(false);
    settings.setAutoReconnectionOnError(true);

    VpnCore core(nullptr);
    core.setVpnServerIp(lab.serverIp(), QStringLiteral("Lab"));
    const auto connected = [&core] { return core.connectionState() == ConnectionState::Connected; };
    const QStringList killArguments{QStringLiteral("--ns"),
                                    QString::number(service->processId()),
                                    QStringLiteral("--nslist"),
                                    QStringLiteral("net"),
                                    QStringLiteral("-KILL"),
                                    QStringLiteral("-f"),
                                    appDir + QStringLiteral("/openvpn/bin/openvpn")};

    std::vector<double> coreConnect, coreReconnect, bareConnect;
    const QString barePath = dir.filePath(QStringLiteral("bare.ovpn"));
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        core.connectToVpn();
        if (!waitFor(connected, 30000)) {
            std::fprintf(stderr, "bench_vpncore: the core did not connect\n");
            return 1;
        }
        coreConnect.push_back(timer.nsecsElapsed() / 1e6);
        if (run == 0) {
            const QString credentials = dir.filePath(QStringLiteral("credentials"));
            QFile file(credentials);
            file.open(QIODevice::WriteOnly);
            file.write(lab.user().toUtf8() + "\n" + lab.password().toUtf8() + "\n");
            file.close();
            QFile bare(barePath);
            bare.open(QIODevice::WriteOnly);
            bare.write(bareConfiguration(core.vpnClient()->configFilePath(), credentials));
        }

        timer.restart();
        QProcess::execute(QStringLiteral("pkill"), killArguments);
        if (!waitFor([&core] { return core.connectionState() != ConnectionState::Connected; },
                     10000) ||
            !waitFor(connected, 30000)) {
            std::fprintf(stderr, "bench_vpncore: the core did not reconnect\n");
            return 1;
        }
        coreReconnect.push_back(timer.nsecsElapsed() / 1e6 - reconnectDelayMs);

        core.disconnectFromVpn();
        if (!waitFor([&core] { return core.connectionState() == ConnectionState::Disconnected; },
                     30000)) {
            std::fprintf(stderr, "bench_vpncore: the core did not disconnect\n");
            return 1;
        }
        QThread::msleep(200);

        BenchSupport::BareTimes bare;
        if (!BenchSupport::timeBareOpenVpn(appDir + QStringLiteral("/openvpn/bin/openvpn"),
                                           barePath, bare)) {
            std::fprintf(stderr, "bench_vpncore: bare openvpn did not connect\n%s\n",
                         bare.output.constData());
            return 1;
        }
        bareConnect.push_back(bare.connect);
        QThread::msleep(200);
    }

    lab.down();
    if (!dataFolderExisted)
        QDir(AppPaths::programDataPath()).removeRecursively();

    const double connect = median(coreConnect), reconnect = median(coreReconnect),
                 bare = median(bareConnect);
    std::printf("runs: %d each\n", runs);
    std::printf("connectToVpn to Connected: median %.1f ms; bare openvpn median %.1f ms; "
                "ratio %.3f\n",
                connect, bare, connect / bare);
    std::printf("killed tunnel program to Connected, less the %.0f ms delay: median %.1f ms; "
                "ratio to bare openvpn %.3f\n",
                reconnectDelayMs, reconnect, reconnect / bare);
    return 0;
}
