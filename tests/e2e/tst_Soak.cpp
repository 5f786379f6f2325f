// Long runs: connect and disconnect again and again across UDP, TCP, Stealth and
// WireGuard with the real programs of the test network, the kill switch on. Every cycle
// must succeed and leave the machine as before; the client's (this program's) and the
// service's open files, threads and resident memory are sampled after each cycle and
// must not grow. VARNEL_SOAK_CYCLES sets the number of cycles (default 20; scripts/soak.sh
// runs 200). Each cycle's figures are printed ("soak: ..." lines).
#include "DevBackend.h"
#include "LabMachineState.h"
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "VpnLab.h"
#include "api/NetworkApi.h"
#include "app/base/AppPaths.h"
#include "core/VpnCore.h"
#include "core/records/DnsType.h"
#include "protection/StatusSettings.h"
#include "service/ServiceController.h"
#include "settings/GeneralSettings.h"
#include "vpn/WireGuardClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
const QString testAppDir = QStringLiteral(VARNEL_BINARY_DIR "/tests");
const QString programDir = QStringLiteral(VARNEL_BINARY_DIR "/app");

bool installTool(const QString &name)
{
    const QString target = testAppDir + QLatin1Char('/') + name;
    QFile::remove(target);
    return QFile::copy(programDir + QLatin1Char('/') + name, target);
}

struct Sample
{
    int files = 0;
    int threads = 0;
    qint64 residentKb = 0;
};

Sample sampleOf(qint64 pid)
{
    Sample sample;
    const QString base = QStringLiteral("/proc/%1").arg(pid);
    sample.files = QDir(base + QStringLiteral("/fd"))
                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                       .size();
    QFile status(base + QStringLiteral("/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() < 2)
                continue;
            if (words.at(0) == "VmRSS:")
                sample.residentKb = words.at(1).toLongLong();
            else if (words.at(0) == "Threads:")
                sample.threads = words.at(1).toInt();
        }
    }
    return sample;
}

template <typename Value> Value maxOf(const QList<Sample> &samples, Value Sample::*field)
{
    Value result = 0;
    for (const Sample &sample : samples)
        result = std::max(result, sample.*field);
    return result;
}

template <typename Value> Value medianOf(QList<Sample> samples, Value Sample::*field)
{
    std::sort(samples.begin(), samples.end(),
              [field](const Sample &a, const Sample &b) { return a.*field < b.*field; });
    return samples.isEmpty() ? 0 : samples.at(samples.size() / 2).*field;
}
} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectDisconnectCycles();

private:
    bool waitForState(ConnectionState::Id state, int timeoutMs);
    void checkGrowth(const QString &who, const QList<Sample> &samples);

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<VpnLab> m_lab;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DevBackend> m_backend;
    std::unique_ptr<ServiceController> m_controller;
    std::unique_ptr<NetworkApi> m_api;
    std::unique_ptr<VpnCore> m_core;
    QProcess *m_service = nullptr;
};

void TestSoak::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    VARNEL_REQUIRE_ROOT();
    if (!VpnLab::usesDevCredentials())
        QSKIP(
            "this build embeds credentials of its own; the test network needs the development set");
    QVERIFY(installTool(QStringLiteral("killswitch")));
    QVERIFY(installTool(QStringLiteral("dns")));
    m_dataGuard = std::make_unique<ProgramDataGuard>();
    m_lab = std::make_unique<VpnLab>(QStringLiteral("sok"));
    QVERIFY2(m_lab->up(), qPrintable(m_lab->errorString()));
    QVERIFY(m_lab->enterClientNamespace());

    m_dir = std::make_unique<QTemporaryDir>();
    const QString config = m_dir->filePath(QStringLiteral("vpn-service.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# everything comes from the command line\n");
    file.close();
    m_service = m_lab->startInClient(
        {programDir + QStringLiteral("/vpn-service"), QStringLiteral("--config"), config,
         QStringLiteral("--app-dir"), testAppDir, QStringLiteral("--data-dir"),
         AppPaths::programDataPath(), QStringLiteral("--port"), QStringLiteral("57555")});
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, 57555);
            return probe.waitForConnected(200);
        }(),
        10000);
    m_controller = std::make_unique<ServiceController>(true);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->isConnected(), 10000);

    const QByteArray feed =
        QStringLiteral("<?xml version=\"1.0\"?><serverinfo>"
                       "<server visible=\"1\" status=\"1\" cpu=\"1.00\" capacity=\"10\" ip=\"%1\" "
                       "name=\"de1.lab\" city=\"Berlin\" country=\"DE\"/></serverinfo>")
            .arg(m_lab->serverIp())
            .toUtf8();
    m_backend = std::make_unique<DevBackend>();
    QString reason;
    QVERIFY2(m_backend->start(feed, &reason), qPrintable(reason));
    m_api = std::make_unique<NetworkApi>();

    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUserName(m_lab->user());
    settings.setPassword(m_lab->password());
    settings.setKillswitchEnabled(true);
    settings.setAutoReconnectionOnError(true);
    settings.setAllowAccessToLocalDevices(false);
    settings.setDnsType(DnsType::ObtainAutomatically);
    WireGuardConfig wireGuard;
    wireGuard.setData(m_lab->value(QStringLiteral("WG_CLIENT_IP")),
                      m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")), QString());
    WireGuardClient::setData(wireGuard);

    StatusSettings().reset();
    m_core = std::make_unique<VpnCore>(m_api.get());
    QSignalSpy list(m_api.get(), &NetworkApi::requestServerListFinished);
    m_api->requestServerList();
    QVERIFY(list.wait(10000));
}

void TestSoak::cleanupTestCase()
{
    if (m_core) {
        m_core->disconnectFromVpnIfNotDisconnected();
        waitForState(ConnectionState::Disconnected, 15000);
        m_core->disableKillSwitch();
        QTest::qWait(300);
    }
    m_core.reset();
    m_controller.reset();
    m_api.reset();
    m_backend.reset();
    if (m_lab)
        m_lab->down();
    m_lab.reset();
    m_dataGuard.reset();
}

bool TestSoak::waitForState(ConnectionState::Id state, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_core->connectionState() != state && timer.elapsed() < timeoutMs)
        QTest::qWait(20);
    return m_core->connectionState() == state;
}

// No growth: after the warm-up (one cycle of each protocol), the last quarter of the
// cycles holds at most two open files and two threads more than the first quarter (pooled
// connections and worker threads come and go; a leak of one per cycle is far more), and
// its median resident memory is at most 2 MiB (or 5%) above the first quarter's.
void TestSoak::checkGrowth(const QString &who, const QList<Sample> &samples)
{
    const int warmUp = 4;
    const int window = std::max(2, (int(samples.size()) - warmUp) / 4);
    QVERIFY(samples.size() >= warmUp + 2 * window);
    const QList<Sample> first = samples.mid(warmUp, window);
    const QList<Sample> last = samples.mid(samples.size() - window);
    const qint64 firstRss = medianOf(first, &Sample::residentKb);
    const qint64 lastRss = medianOf(last, &Sample::residentKb);
    qInfo("soak: %s files %d -> %d, threads %d -> %d, resident memory %lld -> %lld KiB (median)",
          qPrintable(who), maxOf(first, &Sample::files), maxOf(last, &Sample::files),
          maxOf(first, &Sample::threads), maxOf(last, &Sample::threads), firstRss, lastRss);
    QVERIFY2(maxOf(last, &Sample::files) <= maxOf(first, &Sample::files) + 2, qPrintable(who));
    QVERIFY2(maxOf(last, &Sample::threads) <= maxOf(first, &Sample::threads) + 2, qPrintable(who));
    QVERIFY2(lastRss <= firstRss + std::max<qint64>(2048, firstRss / 20), qPrintable(who));
}

void TestSoak::connectDisconnectCycles()
{
    const int cycles = qEnvironmentVariableIsSet("VARNEL_SOAK_CYCLES")
                           ? qEnvironmentVariableIntValue("VARNEL_SOAK_CYCLES")
                           : 20;
    QVERIFY(cycles >= 12);
    const LabMachineState before = LabMachineState::read(*m_lab);
    const QList<QPair<NetworkProtocol::Value, QString>> protocols{
        {NetworkProtocol::OpenVpnUdp, QStringLiteral("udp")},
        {NetworkProtocol::OpenVpnTcp, QStringLiteral("tcp")},
        {NetworkProtocol::Stealth, QStringLiteral("stealth")},
        {NetworkProtocol::WireGuard, QStringLiteral("wireguard")}};
    GeneralSettings &settings = *GeneralSettings::instance();
    settings.setUdpPortIndex(GeneralSettings::allowedUdpPorts().indexOf(1194));
    settings.setTcpPortIndex(GeneralSettings::allowedTcpPorts().indexOf(1194));

    QList<Sample> client;
    QList<Sample> service;
    QList<qint64> connectMs;
    QElapsedTimer total;
    total.start();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const auto &protocol = protocols.at((cycle - 1) % protocols.size());
        settings.setNetworkProtocol(protocol.first);
        QElapsedTimer timer;
        timer.start();
        m_core->setVpnServerIp(m_lab->serverIp(), QStringLiteral("Germany, Berlin"),
                               QStringLiteral("DE"));
        m_core->connectToVpn();
        QVERIFY2(waitForState(ConnectionState::Connected, 40000),
                 qPrintable(QStringLiteral("cycle %1 (%2): %3")
                                .arg(cycle)
                                .arg(protocol.second,
                                     ConnectionState::stateToString(m_core->connectionState()))));
        const qint64 connected = timer.elapsed();
        connectMs << connected;
        m_core->disconnectFromVpn();
        QVERIFY2(waitForState(ConnectionState::Disconnected, 15000),
                 qPrintable(QStringLiteral("cycle %1 (%2)").arg(cycle).arg(protocol.second)));
        // Back to exactly as before: protection lifted, the user's DNS back.
        QString differences;
        QVERIFY2(LabMachineState::waitFor(*m_lab, before, 10000, &differences),
                 qPrintable(differences));
        client << sampleOf(QCoreApplication::applicationPid());
        service << sampleOf(m_service->processId());
        qInfo("soak: cycle %d %s connect %lld ms, cycle %lld ms; client %d files %d threads "
              "%lld KiB; service %d files %d threads %lld KiB",
              cycle, qPrintable(protocol.second), connected, timer.elapsed(), client.last().files,
              client.last().threads, client.last().residentKb, service.last().files,
              service.last().threads, service.last().residentKb);
    }
    std::sort(connectMs.begin(), connectMs.end());
    qInfo("soak: %d cycles in %lld s, connect median %lld ms, slowest %lld ms", cycles,
          total.elapsed() / 1000, connectMs.at(connectMs.size() / 2), connectMs.last());
    checkGrowth(QStringLiteral("client"), client);
    checkGrowth(QStringLiteral("service"), service);
}

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_Soak.moc"
