// Long runs: connect and disconnect again and again across UDP, TCP, Stealth and
// WireGuard with the real programs of the test network, the kill switch on. Every cycle
// must succeed and leave the machine as before; the client's (this program's) and the
// service's open files, threads and resident memory are sampled after each cycle and
// must not grow. VARNEL_SOAK_CYCLES sets the number of cycles (default 20; scripts/soak.sh
// runs 200). Each cycle's figures are printed ("soak: ..." lines).
#include "LabFixture.h"
#include "LabMachineState.h"
#include "core/VpnCore.h"
#include "settings/GeneralSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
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

    std::unique_ptr<LabFixture> m_lab;
    std::unique_ptr<VpnCore> m_core;
};

void TestSoak::initTestCase()
{
    VARNEL_REQUIRE_LAB();
    m_lab = std::make_unique<LabFixture>(QStringLiteral("sok"));
    QVERIFY2(m_lab->start(), qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startService(), qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startBackend(), qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startClient(), qPrintable(m_lab->errorString()));
    m_core = m_lab->newCore();
    QVERIFY2(m_core, qPrintable(m_lab->errorString()));
}

void TestSoak::cleanupTestCase()
{
    LabFixture::endCore(m_core, 300);
    m_lab.reset();
}

bool TestSoak::waitForState(ConnectionState::Id state, int timeoutMs)
{
    return LabFixture::waitForState(*m_core, state, timeoutMs);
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
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's allocator holds freed blocks in its quarantine (256 MiB by default)
    // and keeps its shadow memory and pools: resident memory grows with the work done, not
    // with what is kept. LeakSanitizer checks what is kept in this build instead.
    qInfo("soak: %s resident memory not judged: this is an AddressSanitizer build, whose "
          "allocator's quarantine grows resident memory with the work done",
          qPrintable(who));
#else
    QVERIFY2(lastRss <= firstRss + std::max<qint64>(2048, firstRss / 20), qPrintable(who));
#endif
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
        service << sampleOf(m_lab->service()->processId());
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
