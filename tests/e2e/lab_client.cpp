// lab_client: the client's VPN engine (VpnCore with the service controller, kill switch
// and DNS controllers) as a program of its own, so that a test can kill it like the real
// client and start it again. Run in the test network's client namespace.
//
//   lab_client connect PROTOCOL SERVER_IP     (udp, tcp, stealth or wireguard)
//   lab_client startup
//
// The API hosts and CA come from VARNEL_LAB_API_HOST and VARNEL_LAB_API_CA, the account
// from VARNEL_LAB_USER and VARNEL_LAB_PASSWORD, the WireGuard data from VARNEL_LAB_WG_IP
// and VARNEL_LAB_WG_KEY. "connect" connects with the kill switch on and stays; "startup"
// does what the client does when it starts (clean up what an earlier run left) and ends.
// Lines on standard output: "SERVICE" once the service answers, "STATE NAME" at every
// state change, "DONE" when start-up is over. SIGTERM ends it in order, with code 0.
#include "LabFixture.h"
#include "api/NetworkApi.h"
#include "base/NetworkUtils.h"
#include "core/VpnCore.h"
#include "records/ConnectionState.h"
#include "records/NetworkProtocol.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fputs((line + "\n").constData(), stdout);
    std::fflush(stdout);
}

QString env(const char *name)
{
    return QString::fromUtf8(qgetenv(name));
}

int g_terminationPipe[2] = {-1, -1};

void onTermination(int)
{
    const char byte = 1;
    (void)!::write(g_terminationPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<ConnectionState::Id>();
    const QStringList arguments = app.arguments().mid(1);
    const bool connecting = arguments.size() == 3 && arguments.at(0) == QLatin1String("connect");
    if (!connecting && arguments != QStringList{QStringLiteral("startup")}) {
        std::fputs("usage: lab_client connect PROTOCOL SERVER_IP | startup\n", stderr);
        return 2;
    }
    const QString host = env("VARNEL_LAB_API_HOST");
    NetworkUtils::setServiceHosts(host, host, host);
    NetworkUtils::setCaCertificateFile(env("VARNEL_LAB_API_CA"));

    LabFixture::applyClientSettings(env("VARNEL_LAB_USER"), env("VARNEL_LAB_PASSWORD"),
                                    env("VARNEL_LAB_WG_IP"), env("VARNEL_LAB_WG_KEY"));
    GeneralSettings &settings = *GeneralSettings::instance();
    if (connecting) {
        const QString protocol = arguments.at(1);
        if (protocol == QLatin1String("udp")) {
            settings.setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
            settings.setUdpPortIndex(GeneralSettings::allowedUdpPorts().indexOf(1194));
        } else if (protocol == QLatin1String("tcp")) {
            settings.setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
            settings.setTcpPortIndex(GeneralSettings::allowedTcpPorts().indexOf(1194));
        } else if (protocol == QLatin1String("stealth")) {
            settings.setNetworkProtocol(NetworkProtocol::Stealth);
        } else {
            settings.setNetworkProtocol(NetworkProtocol::WireGuard);
        }
    }

    ServiceController controller(true);
    NetworkApi api;
    VpnCore core(&api);
    QObject::connect(&core, &VpnCore::connectionStateChanged, [](ConnectionState::Id id) {
        say("STATE " + ConnectionState::stateToString(id).toUtf8());
    });
    bool begun = false;
    auto begin = [&] {
        if (begun || !controller.isConnected())
            return;
        begun = true;
        say("SERVICE");
        if (!connecting) {
            core.startupInitialization();
            // The tools the clean-up started run in the service; give them time to end.
            QTimer::singleShot(1500, &app, [] {
                say("DONE");
                QCoreApplication::quit();
            });
            return;
        }
        QObject::connect(&api, &NetworkApi::requestServerListFinished, &core, [&] {
            static bool once = false;
            if (once)
                return;
            once = true;
            core.setVpnServerIp(arguments.at(2), QStringLiteral("Germany, Berlin"),
                                QStringLiteral("DE"));
            core.connectToVpn();
        });
        api.requestServerList();
    };
    // SIGTERM leaves the event loop, so that the program ends as after a quit.
    if (::pipe2(g_terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("lab_client: pipe");
        return 1;
    }
    QSocketNotifier termination(g_terminationPipe[0], QSocketNotifier::Read);
    QObject::connect(&termination, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        while (::read(g_terminationPipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
    std::signal(SIGTERM, onTermination);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, begin);
    poll.start(50);
    return app.exec();
}
