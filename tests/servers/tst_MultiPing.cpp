// Latency measurement with ICMP echo requests: loopback addresses answer, an address in
// a network namespace of this test never does.
#include "TestSupport.h"
#include "servers/MultiPing.h"
#include "servers/PingUnix.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
bool run(const QStringList &arguments)
{
    QProcess process;
    process.start("ip", arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString address(quint32 value)
{
    return QString("%1.%2.%3.%4")
        .arg(value >> 24)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff);
}

// "ip:value" entries -> value by position
unsigned valueOf(const QString &entry)
{
    return entry.section(':', -1).toUInt();
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Moves the calling (GUI) thread into a network namespace of its own, with only a loopback
// device, for as long as it lives. Threads started meanwhile (the latency engine) and
// programs run meanwhile inherit it. Nothing outside the test sees its traffic.
class PrivateNetwork
{
public:
    PrivateNetwork()
    {
        m_original = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        m_ready = m_original >= 0 && ::unshare(CLONE_NEWNET) == 0 &&
                  QProcess::execute("ip", {"link", "set", "lo", "up"}) == 0;
    }
    ~PrivateNetwork()
    {
        if (m_original >= 0) {
            if (::setns(m_original, CLONE_NEWNET) != 0)
                qFatal("cannot return to the test's network namespace");
            ::close(m_original);
        }
    }
    bool isReady() const { return m_ready; }
    // Per namespace: whether echo requests are answered, and who may open datagram ICMP
    // sockets.
    bool setAnswering(bool answering)
    {
        return writeFile("/proc/sys/net/ipv4/icmp_echo_ignore_all", answering ? "0" : "1");
    }
    bool allowDatagramSockets()
    {
        return writeFile("/proc/sys/net/ipv4/ping_group_range", "0 2147483647");
    }

private:
    int m_original = -1;
    bool m_ready = false;
};

// Lowers the soft open-file limit, as a desktop session does, for as long as it lives.
class OpenFileLimit
{
public:
    explicit OpenFileLimit(rlim_t limit)
    {
        m_ok = ::getrlimit(RLIMIT_NOFILE, &m_saved) == 0;
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        m_ok = m_ok && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~OpenFileLimit()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }
    bool isOk() const { return m_ok; }

private:
    rlimit m_saved{};
    bool m_ok = false;
};

// Drops CAP_NET_RAW from the calling thread's effective set (threads it starts inherit
// that), so that only datagram ICMP sockets are allowed; restored at the end.
class WithoutRawSockets
{
public:
    WithoutRawSockets()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_ok = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[CAP_NET_RAW / 32].effective &= ~(1u << (CAP_NET_RAW % 32));
        m_ok = m_ok && ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutRawSockets()
    {
        if (m_ok)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    bool isOk() const { return m_ok; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};

QStringList loopbackAddresses(int count)
{
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses.append(QString("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
    return addresses;
}
} // namespace

class TestMultiPing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void echoRequestLayout_data();
    void echoRequestLayout();
    void identifiersAreDistinct();
    void emptyBatch();
    void loopbackBatch();
    void silentAddressFails();
    void parallelBatchKeepsIdentifiersApart();
    void secondBatchWhileFirstRuns();
    void replyKey_data();
    void replyKey();
    void largeBatchUnderOpenFileLimit_data();
    void largeBatchUnderOpenFileLimit();
    void datagramSocket();

private:
    bool m_namespaceReady = false;
    QString m_namespace;
    QString m_hostSide;
    QString m_silent;
};

void TestMultiPing::initTestCase()
{
    if (!TestSupport::isRoot())
        return;
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    m_namespace = QString("apiping%1").arg(pid);
    m_hostSide = QString("apip%1a").arg(pid);
    const QString nsSide = QString("apip%1b").arg(pid);
    // One /30 of 100.64.0.0/10 per process id: host side .1, namespace side .2.
    const quint32 base = (100u << 24 | 64u << 16) + ((pid & 0x3fffff) << 2);
    m_silent = address(base + 2);
    run({"netns", "del", m_namespace});
    QVERIFY(run({"netns", "add", m_namespace}));
    QVERIFY(run({"link", "add", m_hostSide, "type", "veth", "peer", "name", nsSide}));
    QVERIFY(run({"link", "set", nsSide, "netns", m_namespace}));
    QVERIFY(run({"addr", "add", address(base + 1) + "/30", "dev", m_hostSide}));
    QVERIFY(run({"link", "set", m_hostSide, "up"}));
    QVERIFY(run({"-n", m_namespace, "addr", "add", m_silent + "/30", "dev", nsSide}));
    QVERIFY(run({"-n", m_namespace, "link", "set", nsSide, "up"}));
    // The address exists and answers ARP, but never an echo request.
    QProcess sysctl;
    sysctl.start("ip", {"netns", "exec", m_namespace, "sysctl", "-q", "-w",
                        "net.ipv4.icmp_echo_ignore_all=1"});
    QVERIFY(sysctl.waitForFinished(10000) && sysctl.exitCode() == 0);
    m_namespaceReady = true;
}

void TestMultiPing::cleanupTestCase()
{
    if (!m_namespace.isEmpty()) {
        run({"link", "del", m_hostSide});
        run({"netns", "del", m_namespace});
    }
}

void TestMultiPing::echoRequestLayout_data()
{
    QTest::addColumn<int>("ident");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("1") << 1 << QByteArray("1\0\0\0\0", 5);
    QTest::newRow("4321") << 4321 << QByteArray("4321\0", 5);
    QTest::newRow("65535") << 65535 << QByteArray("6553\0", 5);
}

void TestMultiPing::echoRequestLayout()
{
    QFETCH(int, ident);
    QFETCH(QByteArray, payload);
    const QByteArray packet = PingUnix::echoRequest(quint16(ident));
    QCOMPARE(packet.size(), 13);
    QCOMPARE(quint8(packet.at(0)), quint8(8));
    QCOMPARE(quint8(packet.at(1)), quint8(0));
    QCOMPARE(quint16(quint8(packet.at(4)) << 8 | quint8(packet.at(5))), quint16(ident));
    QCOMPARE(packet.mid(6, 2), QByteArray("\0\1", 2));
    QCOMPARE(packet.mid(8), payload);
    QCOMPARE(PingUnix::checksum(packet), quint16(0)); // a correct checksum sums to zero
}

void TestMultiPing::identifiersAreDistinct()
{
    QSet<quint16> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(PingUnix::pingIdent());
    QCOMPARE(seen.size(), 1000);
}

void TestMultiPing::emptyBatch()
{
    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    QSignalSpy each(&ping, &MultiPing::requestFinished);
    ping.sendRequest(QStringList());
    QTest::qWait(200);
    QCOMPARE(last.count(), 0);
    QCOMPARE(each.count(), 0);
    QVERIFY(ping.isIdle());
}

void TestMultiPing::loopbackBatch()
{
    VARNEL_REQUIRE_ROOT();
    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    QSignalSpy each(&ping, &MultiPing::requestFinished);
    ping.sendRequest(QStringList({"127.0.0.1", "127.0.0.2", "127.0.0.1"}));
    QVERIFY(last.wait(5000));
    QTest::qWait(300);
    QCOMPARE(last.count(), 1);
    const QStringList report = last.at(0).at(0).toStringList();
    QCOMPARE(report.size(), 3);
    QCOMPARE(report.filter(QRegularExpression("^127\\.0\\.0\\.1:\\d+$")).size(), 2);
    QCOMPARE(report.filter(QRegularExpression("^127\\.0\\.0\\.2:\\d+$")).size(), 1);
    for (const QString &entry : report)
        QVERIFY2(valueOf(entry) < 1000, qPrintable(entry));
    QCOMPARE(each.count(), 3);
    for (int i = 1; i < each.count(); ++i)
        QVERIFY(each.at(i - 1).at(1).value<ushort>() <= each.at(i).at(1).value<ushort>());
    QTRY_VERIFY(ping.isIdle());
}

void TestMultiPing::silentAddressFails()
{
    VARNEL_REQUIRE_ROOT();
    QVERIFY(m_namespaceReady);
    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    QSignalSpy each(&ping, &MultiPing::requestFinished);
    QElapsedTimer timer;
    timer.start();
    ping.sendRequest(QStringList({m_silent}));
    QVERIFY(last.wait(5000));
    QVERIFY(timer.elapsed() >= 1000);
    QVERIFY(timer.elapsed() < 3000);
    QCOMPARE(last.at(0).at(0).toStringList(), QStringList({m_silent + ":100000"}));
    QCOMPARE(each.count(), 1);
    QCOMPARE(each.at(0).at(1).value<ushort>(), ushort(100000 & 0xffff));
    // An unresolvable name fails as well.
    last.clear();
    ping.sendRequest(QStringList({"name.invalid"}));
    QVERIFY(last.wait(5000));
    QCOMPARE(last.at(0).at(0).toStringList(), QStringList({"name.invalid:100000"}));
}

void TestMultiPing::parallelBatchKeepsIdentifiersApart()
{
    VARNEL_REQUIRE_ROOT();
    QVERIFY(m_namespaceReady);
    // Every raw socket sees every echo reply: only the identifier tells them apart, so
    // the silent address must fail although many replies arrive meanwhile.
    QStringList batch;
    for (int i = 1; i <= 60; ++i)
        batch.append(QString("127.0.%1.%2").arg(i / 250).arg(i % 250 + 1));
    batch.insert(30, m_silent);
    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    ping.sendRequest(batch);
    QVERIFY(last.wait(10000));
    const QStringList report = last.at(0).at(0).toStringList();
    QCOMPARE(report.size(), batch.size());
    QVERIFY(report.contains(m_silent + ":100000"));
    // On a loaded machine a loopback measurement may miss its second too; the identifier
    // test is that the silent address never borrows another request's reply.
    int answered = 0;
    for (const QString &entry : report)
        answered += valueOf(entry) < 1000 ? 1 : 0;
    QVERIFY2(answered >= batch.size() * 9 / 10, qPrintable(report.join(", ")));
    QCOMPARE(report.last().section(':', -1), QString("100000")); // failures come last
}

void TestMultiPing::secondBatchWhileFirstRuns()
{
    VARNEL_REQUIRE_ROOT();
    QVERIFY(m_namespaceReady);
    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    ping.sendRequest(QStringList({m_silent, "127.0.0.1"}));
    QTest::qWait(300); // the loopback answer of the first batch is in
    ping.sendRequest(QStringList({"127.0.0.3", "127.0.0.4"}));
    QVERIFY(last.wait(5000));
    QTest::qWait(300);
    QCOMPARE(last.count(), 1);
    const QStringList report = last.at(0).at(0).toStringList();
    QCOMPARE(report.size(), 3);
    QVERIFY(report.at(0).startsWith("127.0.0."));
    QVERIFY(report.at(1).startsWith("127.0.0."));
    QCOMPARE(report.at(2), m_silent + ":100000");
}

void TestMultiPing::replyKey_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("key");
    const QByteArray ipHeader = QByteArray("\x45", 1) + QByteArray(19, '\0');
    const QByteArray reply = QByteArray("\0\0\xab\xcd\x12\x34\x00\x07", 8) + "1234";
    QTest::newRow("raw reply") << ipHeader + reply << true << true << 0x1234;
    QTest::newRow("datagram reply, key in the sequence") << reply << false << true << 7;
    QByteArray request = reply;
    request[0] = 8;
    QTest::newRow("echo request") << ipHeader + request << true << false << 0;
    QByteArray unreachable = reply;
    unreachable[0] = 3;
    QTest::newRow("unreachable") << ipHeader + unreachable << true << false << 0;
    QByteArray badCode = reply;
    badCode[1] = 1;
    QTest::newRow("reply with a code") << ipHeader + badCode << true << false << 0;
    QTest::newRow("empty") << QByteArray() << true << false << 0;
    QTest::newRow("header only") << ipHeader << true << false << 0;
    QTest::newRow("cut in the ICMP header") << ipHeader + reply.left(7) << true << false << 0;
    // Header length 60 in a 28-byte datagram: must not read past the end.
    QTest::newRow("header length past the end")
        << QByteArray("\x4f", 1) + QByteArray(19, '\0') + reply << true << false << 0;
}

void TestMultiPing::replyKey()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, raw);
    QFETCH(bool, valid);
    QFETCH(int, key);
    // A copy of exactly the datagram's size: reading past it shows under the sanitizers.
    QScopedArrayPointer<unsigned char> copy(new unsigned char[size_t(datagram.size()) + 1]);
    std::copy(datagram.cbegin(), datagram.cend(), copy.data());
    quint16 found = 0;
    QCOMPARE(PingUnix::replyKey(copy.data(), datagram.size(), raw, found), valid);
    if (valid)
        QCOMPARE(int(found), key);
}

void TestMultiPing::largeBatchUnderOpenFileLimit_data()
{
    QTest::addColumn<bool>("answering");
    QTest::newRow("5000 silent addresses") << false;
    QTest::newRow("5000 answering addresses") << true;
}

void TestMultiPing::largeBatchUnderOpenFileLimit()
{
    VARNEL_REQUIRE_ROOT();
    QFETCH(bool, answering);
    const int count = 5000;
    PrivateNetwork network;
    QVERIFY(network.isReady());
    QVERIFY(network.setAnswering(answering));
    // The usual desktop limit: a measurement must not cost an open file.
    OpenFileLimit limit(1024);
    QVERIFY(limit.isOk());

    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    QSignalSpy each(&ping, &MultiPing::requestFinished);
    const QStringList addresses = loopbackAddresses(count);
    ping.sendRequest(addresses);
    QVERIFY(last.wait(30000));
    QTest::qWait(100);
    QCOMPARE(last.count(), 1);
    const QStringList report = last.at(0).at(0).toStringList();
    QCOMPARE(report.size(), count);
    QCOMPARE(each.count(), count);
    int answered = 0;
    for (const QString &entry : report)
        answered += valueOf(entry) < 1000 ? 1 : 0;
    if (answering) {
        // Every reply must find its request although thousands arrive at once.
        QVERIFY2(answered >= count * 99 / 100, qPrintable(QString::number(answered)));
    } else {
        QCOMPARE(answered, 0);
    }
    // Every address once; requestFinished in ascending order of value.
    QStringList reported;
    for (const QString &entry : report)
        reported.append(entry.section(':', 0, 0));
    reported.sort();
    QStringList expected = addresses;
    expected.sort();
    QCOMPARE(reported, expected);
    for (int i = 1; i < each.count(); ++i)
        QVERIFY(each.at(i - 1).at(1).value<ushort>() <= each.at(i).at(1).value<ushort>() ||
                each.at(i).at(1).value<ushort>() == ushort(100000 & 0xffff));
    QVERIFY(ping.isIdle());
}

void TestMultiPing::datagramSocket()
{
    VARNEL_REQUIRE_ROOT();
    // Without the right to raw sockets, a datagram ICMP socket carries the requests; its
    // replies are told apart by their sequence number, as the kernel sets the identifier.
    PrivateNetwork network;
    QVERIFY(network.isReady());
    QVERIFY(network.setAnswering(true));
    QVERIFY(network.allowDatagramSockets());
    WithoutRawSockets noRaw;
    QVERIFY(noRaw.isOk());

    MultiPing ping;
    QSignalSpy last(&ping, &MultiPing::lastRequestFinished);
    const QStringList addresses = loopbackAddresses(200);
    ping.sendRequest(addresses);
    QVERIFY(last.wait(10000));
    const QStringList report = last.at(0).at(0).toStringList();
    QCOMPARE(report.size(), addresses.size());
    int answered = 0;
    for (const QString &entry : report)
        answered += valueOf(entry) < 1000 ? 1 : 0;
    QVERIFY2(answered >= addresses.size() * 9 / 10, qPrintable(report.join(", ")));

    // Without either socket every measurement fails at once.
    QVERIFY(writeFile("/proc/sys/net/ipv4/ping_group_range", "1 0"));
    MultiPing refused;
    QSignalSpy refusedLast(&refused, &MultiPing::lastRequestFinished);
    refused.sendRequest(QStringList({"127.0.0.1", "127.0.0.2"}));
    QVERIFY(refusedLast.wait(900));
    QCOMPARE(refusedLast.at(0).at(0).toStringList(),
             QStringList({"127.0.0.1:100000", "127.0.0.2:100000"}));
}

QTEST_GUILESS_MAIN(TestMultiPing)
#include "tst_MultiPing.moc"
