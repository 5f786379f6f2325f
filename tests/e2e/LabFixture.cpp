/*
 * Runs an end-to-end lab for the VPN client on top of the VpnLab base. It copies the root-side
 * tools into the test app directory, starts vpn-service in the client side of the lab, serves a
 * server list from a local DevBackend, and connects a ServiceController and a NetworkApi to them.
 * The calls have an order: start first, since startService writes its config into the temporary
 * directory that start creates, then the backend and client, since newCore needs the NetworkApi.
 * Each test gets cores from newCore and ends them with endCore. The destructor releases the
 * controller, API and backend while the lab is still up, then tears the lab down.
 */
#include "LabFixture.h"

#include "DevBackend.h"
#include "ProgramDataGuard.h"
#include "api/NetworkApi.h"
#include "base/AppPaths.h"
#include "core/VpnCore.h"
#include "protection/StatusSettings.h"
#include "records/DnsType.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "vpn/WireGuardClient.h"
#include "vpn/WireGuardConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Fixed local TCP port: startService passes it to vpn-service with --port and then probes it until
// something accepts.
const quint16 servicePort = 57555;

// Waits in the event loop for the condition, up to timeoutMs; a 20 ms tick re-checks it
// and the objects deleted later go as in QTest::qWait, without its sleeps.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(20);
    // The result is re-read after the loop, so a condition that turns true right at the timeout
    // still counts as success.
    while (!condition() && timer.elapsed() < timeoutMs) {
        // WaitForMoreEvents blocks until some event arrives; the 20 ms tick is what wakes it, so
        // the timeout is seen even when nothing else happens.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}
} // namespace

LabFixture::LabFixture(const QString &prefix) : VpnLab(prefix)
{
    // Registering the enum lets ConnectionState::Id values travel through queued signals and be
    // recorded by QSignalSpy.
    qRegisterMetaType<ConnectionState::Id>();
}

LabFixture::~LabFixture()
{
    // The client objects go first while the lab is still up, and the data guard goes only after
    // down() has run.
    m_controller.reset();
    m_api.reset();
    m_backend.reset();
    down();
    m_dataGuard.reset();
}

QString LabFixture::testAppDir()
{
    return QStringLiteral(VARNEL_BINARY_DIR "/tests");
}

QString LabFixture::programDir()
{
    return QStringLiteral(VARNEL_BINARY_DIR "/app");
}

QString LabFixture::killSwitchTable()
{
    return QStringLiteral("varnelvpn_killswitch");
}

bool LabFixture::start()
{
    // A copy of each root-side tool where the client and the service expect it.
    for (const QString &tool : {QStringLiteral("killswitch"), QStringLiteral("dns")}) {
        const QString target = testAppDir() + QLatin1Char('/') + tool;
        // QFile::copy does not overwrite an existing file, so any stale copy is removed first.
        QFile::remove(target);
        if (!QFile::copy(programDir() + QLatin1Char('/') + tool, target)) {
            setErrorString(QStringLiteral("cannot copy %1 to %2").arg(tool, target));
            return false;
        }
    }
    m_dataGuard = std::make_unique<ProgramDataGuard>();
    if (!up() || !enterClientNamespace())
        return false;
    // m_dir exists only after a successful start; startService dereferences it and must not run
    // before.
    m_dir = std::make_unique<QTemporaryDir>();
    return true;
}

bool LabFixture::startService()
{
    const QString config = m_dir->filePath(QStringLiteral("vpn-service.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        setErrorString(QStringLiteral("cannot write ") + config);
        return false;
    }
    file.write("# everything comes from the command line\n");
    file.close();
    m_service = startInClient(
        {programDir() + QStringLiteral("/vpn-service"), QStringLiteral("--config"), config,
         QStringLiteral("--app-dir"), testAppDir(), QStringLiteral("--data-dir"),
         AppPaths::programDataPath(), QStringLiteral("--port"), QString::number(servicePort)});
    QElapsedTimer timer;
    timer.start();
    // Polls for up to 10 s, trying a 200 ms connect and then waiting 100 ms between tries, so
    // about 30 tries before giving up.
    while (timer.elapsed() < 10000) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, servicePort);
        if (probe.waitForConnected(200))
            return true;
        QTest::qWait(100);
    }
    setErrorString(QStringLiteral("vpn-service did not answer on port %1 within 10 s: %2")
                       .arg(servicePort)
                       .arg(QString::fromUtf8(m_service->readAll())));
    return false;
}

bool LabFixture::serviceRunning() const
{
    return m_service && m_service->state() == QProcess::Running;
}

QString LabFixture::serverEntry(const QString &ip, const QString &name, const QString &city)
{
    return QStringLiteral("<server visible=\"1\" status=\"1\" cpu=\"1.00\" capacity=\"10\" "
                          "ip=\"%1\" name=\"%2\" city=\"%3\" country=\"DE\"/>")
        .arg(ip, name, city);
}

bool LabFixture::startBackend(const QString &moreServers)
{
    // The feed always lists de1.lab at serverIp() in Berlin first; moreServers is raw XML, such as
    // serverEntry results, appended inside the same root element.
    const QByteArray feed =
        (QStringLiteral("<?xml version=\"1.0\"?><serverinfo>") +
         serverEntry(serverIp(), QStringLiteral("de1.lab"), QStringLiteral("Berlin")) +
         moreServers + QStringLiteral("</serverinfo>"))
            .toUtf8();
    m_backend = std::make_unique<DevBackend>();
    QString reason;
    if (!m_backend->start(feed, &reason)) {
        setErrorString(QStringLiteral("backend: ") + reason);
        return false;
    }
    return true;
}

bool LabFixture::startClient()
{
    m_controller = std::make_unique<ServiceController>(true);
    // The controller connects asynchronously, so the event loop has to run until isConnected turns
    // true.
    if (!waitUntil([this] { return m_controller->isConnected(); }, 10000)) {
        setErrorString(QStringLiteral("the service controller did not connect within 10 s"));
        return false;
    }
    m_api = std::make_unique<NetworkApi>();
    applyClientSettings(user(), password(), value(QStringLiteral("WG_CLIENT_IP")),
                        value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")));
    return true;
}

void LabFixture::applyClientSettings(const QString &user, const QString &password,
                                     const QString &wireGuardIp, const QString &wireGuardKey)
{
    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUserName(user);
    settings.setPassword(password);
    settings.setKillswitchEnabled(true);
    settings.setAutoReconnectionOnError(true);
    settings.setAllowAccessToLocalDevices(false);
    settings.setDnsType(DnsType::ObtainAutomatically);
    WireGuardConfig wireGuard;
    wireGuard.setData(wireGuardIp, wireGuardKey, QString());
    WireGuardClient::setData(wireGuard);
}

std::unique_ptr<VpnCore> LabFixture::newCore(QList<int> *states)
{
    // Stored status is reset so that every new core starts from the same state.
    StatusSettings().reset();
    auto core = std::make_unique<VpnCore>(m_api.get());
    if (states) {
        states->clear();
        QObject::connect(core.get(), &VpnCore::connectionStateChanged, core.get(),
                         [states](ConnectionState::Id id) { *states << int(id); });
    }
    // The spy exists before the request is sent, so a reply that arrives quickly is not missed.
    QSignalSpy list(m_api.get(), &NetworkApi::requestServerListFinished);
    m_api->requestServerList();
    if (!list.wait(10000)) {
        setErrorString(QStringLiteral("no server list within 10 s"));
        // On timeout the new core is destroyed as it leaves scope, and the caller gets null.
        return nullptr;
    }
    return core;
}

void LabFixture::endCore(std::unique_ptr<VpnCore> &core, int settleMs)
{
    if (core) {
        // The result of the wait is ignored: the kill switch is turned off and settleMs waited out
        // even if Disconnected was never reached.
        core->disconnectFromVpnIfNotDisconnected();
        waitForState(*core, ConnectionState::Disconnected, 15000);
        core->disableKillSwitch();
        QTest::qWait(settleMs);
    }
    core.reset();
}

bool LabFixture::waitForState(const VpnCore &core, ConnectionState::Id state, int timeoutMs)
{
    return waitUntil([&core, state] { return core.connectionState() == state; }, timeoutMs);
}

bool LabFixture::reaches(const QString &address)
{
    // One ping with a 1 s reply timeout, run in the client side of the lab; exit status 0 means a
    // reply came back.
    return runInClient({QStringLiteral("ping"), QStringLiteral("-c1"), QStringLiteral("-W1"),
                        address}) == 0;
}

bool LabFixture::killSwitchPresent()
{
    QString tables;
    // The exit status is ignored; presence is a plain substring match on the listing of nftables
    // tables.
    runInClient({QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("tables")}, &tables);
    return tables.contains(killSwitchTable());
}
