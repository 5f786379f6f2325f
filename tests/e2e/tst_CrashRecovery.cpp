// Crashes leave nothing broken: while connected with the kill switch on, the client, the
// privileged service and the tunnel programs are killed (SIGKILL), one at a time and
// together. Right after, the machine is either protected (the kill switch holds, nothing
// gets out) or exactly as before the connection, never half of each; after the next start
// of the service and the client it is exactly as before, with the user's own DNS back.
// The client is lab_client (the client's VPN engine as a program of its own).
#include "DevBackend.h"
#include "LabFixture.h"
#include "LabMachineState.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {
const QString testAppDir = LabFixture::testAppDir();
const QString programDir = LabFixture::programDir();
const QString clientProgram = testAppDir + QStringLiteral("/lab_client");
const QString killSwitchTable = LabFixture::killSwitchTable();

// What each name of the table stands for: a pattern of its command line.
QString patternOf(const QString &target)
{
    if (target == QLatin1String("client"))
        return clientProgram + QStringLiteral(" connect");
    if (target == QLatin1String("vpn-service"))
        return programDir + QStringLiteral("/vpn-service");
    if (target == QLatin1String("openvpn"))
        return testAppDir + QStringLiteral("/openvpn/bin/openvpn");
    if (target == QLatin1String("stunnel"))
        return testAppDir + QStringLiteral("/stunnel/bin/stunnel");
    if (target == QLatin1String("wireguard-service"))
        return testAppDir + QStringLiteral("/wireguard/bin/wireguard-service");
    return QString();
}
} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killWhileConnected_data();
    void killWhileConnected();

private:
    bool startService();
    bool serviceRunning();
    QProcess *startClient(const QStringList &arguments);
    bool waitForLine(QProcess *process, const QString &line, int timeoutMs, QString *seen);
    bool killSwitchHolds();
    bool reaches(const QString &address);
    int tunnelProgramCount();

    std::unique_ptr<LabFixture> m_lab;
    LabMachineState m_before;
};

void TestCrashRecovery::initTestCase()
{
    VARNEL_REQUIRE_LAB();
    QVERIFY(QFile::exists(clientProgram));
    m_lab = std::make_unique<LabFixture>(QStringLiteral("crr"));
    QVERIFY2(m_lab->start(), qPrintable(m_lab->errorString()));
    QVERIFY2(m_lab->startBackend(), qPrintable(m_lab->errorString()));
    QVERIFY(startService());
    m_before = LabMachineState::read(*m_lab);
}

void TestCrashRecovery::cleanupTestCase()
{
    m_lab.reset();
}

bool TestCrashRecovery::startService()
{
    const bool started = m_lab->startService();
    if (!started)
        qWarning("%s", qPrintable(m_lab->errorString()));
    return started;
}

bool TestCrashRecovery::serviceRunning()
{
    return m_lab->serviceRunning();
}

QProcess *TestCrashRecovery::startClient(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VARNEL_LAB_API_HOST"),
                       QStringLiteral("127.0.0.1:%1").arg(m_lab->backend()->port()));
    environment.insert(QStringLiteral("VARNEL_LAB_API_CA"), m_lab->backend()->caPath());
    environment.insert(QStringLiteral("VARNEL_LAB_USER"), m_lab->user());
    environment.insert(QStringLiteral("VARNEL_LAB_PASSWORD"), m_lab->password());
    environment.insert(QStringLiteral("VARNEL_LAB_WG_IP"),
                       m_lab->value(QStringLiteral("WG_CLIENT_IP")));
    environment.insert(QStringLiteral("VARNEL_LAB_WG_KEY"),
                       m_lab->value(QStringLiteral("WG_CLIENT_PRIVATE_KEY")));
    // The process inherits the environment of the moment it starts.
    const QProcessEnvironment saved = QProcessEnvironment::systemEnvironment();
    for (const QString &key : environment.keys())
        qputenv(key.toUtf8().constData(), environment.value(key).toUtf8());
    QProcess *process = m_lab->startInClient(QStringList{clientProgram} + arguments);
    for (const QString &key : environment.keys()) {
        if (saved.contains(key))
            qputenv(key.toUtf8().constData(), saved.value(key).toUtf8());
        else
            qunsetenv(key.toUtf8().constData());
    }
    return process;
}

bool TestCrashRecovery::waitForLine(QProcess *process, const QString &line, int timeoutMs,
                                    QString *seen)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (process->canReadLine()) {
            const QString text = QString::fromUtf8(process->readLine()).trimmed();
            seen->append(text + QLatin1Char('\n'));
            if (text == line)
                return true;
        }
        if (process->state() == QProcess::NotRunning && !process->canReadLine()) {
            seen->append(QString::fromUtf8(process->readAll()));
            return false;
        }
        process->waitForReadyRead(100);
    }
    return false;
}

bool TestCrashRecovery::reaches(const QString &address)
{
    return m_lab->reaches(address);
}

bool TestCrashRecovery::killSwitchHolds()
{
    return m_lab->killSwitchPresent() && !reaches(m_lab->value(QStringLiteral("OUTSIDE_IP")));
}

int TestCrashRecovery::tunnelProgramCount()
{
    int count = 0;
    for (const QString &target : {QStringLiteral("openvpn"), QStringLiteral("stunnel"),
                                  QStringLiteral("wireguard-service")})
        count += LabMachineState::clientPids(*m_lab, patternOf(target)).size();
    count += LabMachineState::clientPids(*m_lab, QStringLiteral("^wireguard-go ")).size();
    return count;
}

void TestCrashRecovery::killWhileConnected_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("killed");
    const QStringList client{QStringLiteral("client")};
    const QStringList service{QStringLiteral("vpn-service")};
    const QStringList openvpn{QStringLiteral("openvpn")};
    const QStringList stunnel{QStringLiteral("stunnel")};
    const QStringList wireGuard{QStringLiteral("wireguard-service")};
    QTest::newRow("udp: client") << "udp" << client;
    QTest::newRow("udp: vpn-service") << "udp" << service;
    QTest::newRow("udp: openvpn") << "udp" << openvpn;
    QTest::newRow("tcp: openvpn") << "tcp" << openvpn;
    QTest::newRow("stealth: stunnel") << "stealth" << stunnel;
    QTest::newRow("stealth: openvpn") << "stealth" << openvpn;
    QTest::newRow("wireguard: wireguard-service") << "wireguard" << wireGuard;
    QTest::newRow("wireguard: client") << "wireguard" << client;
    QTest::newRow("wireguard: vpn-service") << "wireguard" << service;
    QTest::newRow("udp: all together") << "udp" << client + service + openvpn;
    QTest::newRow("stealth: all together") << "stealth" << client + service + openvpn + stunnel;
    QTest::newRow("wireguard: all together") << "wireguard" << client + service + wireGuard;
}

void TestCrashRecovery::killWhileConnected()
{
    QFETCH(QString, protocol);
    QFETCH(QStringList, killed);
    const bool wireGuard = protocol == QLatin1String("wireguard");
    if (!serviceRunning())
        QVERIFY(startService());
    QString differences;
    QVERIFY2(LabMachineState::waitFor(*m_lab, m_before, 5000, &differences),
             qPrintable(differences));

    QElapsedTimer phase;
    phase.start();
    QProcess *client = startClient({QStringLiteral("connect"), protocol, m_lab->serverIp()});
    QString seen;
    QVERIFY2(waitForLine(client, QStringLiteral("STATE Connected"), 40000, &seen),
             qPrintable(seen));
    if (!wireGuard)
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchHolds(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(LabMachineState::read(*m_lab).resolvConf != m_before.resolvConf, 5000);

    qInfo("connected and protected after %lld ms", phase.restart());
    // All the named programs at once.
    QList<qint64> pids;
    for (const QString &target : killed) {
        const QList<qint64> found = LabMachineState::clientPids(*m_lab, patternOf(target));
        QVERIFY2(!found.isEmpty(), qPrintable(target));
        pids << found;
    }
    if (killed.contains(QStringLiteral("vpn-service")))
        m_lab->expectSignal(m_lab->service(), SIGKILL);
    if (killed.contains(QStringLiteral("client")))
        m_lab->expectSignal(client, SIGKILL);
    for (qint64 pid : qAsConst(pids))
        ::kill(pid_t(pid), SIGKILL);
    if (killed.contains(QStringLiteral("vpn-service")))
        QVERIFY(m_lab->service()->waitForFinished(5000));
    if (killed.contains(QStringLiteral("client")))
        QVERIFY(client->waitForFinished(5000));

    // Right after (and while whatever survived reacts): protected or exactly as before,
    // never half of each; the user's DNS is never lost (saved while it is switched).
    for (int look = 0; look < 3; ++look) {
        QTest::qWait(500);
        const LabMachineState now = LabMachineState::read(*m_lab);
        if (now == m_before)
            continue;
        if (!wireGuard) {
            QVERIFY2(now.ruleset.contains(killSwitchTable), qPrintable(now.differences(m_before)));
            if (look == 2)
                QVERIFY(!reaches(m_lab->value(QStringLiteral("OUTSIDE_IP"))));
        }
        if (now.resolvConf != m_before.resolvConf)
            QVERIFY2(QFile::exists(QStringLiteral("/var/log/Varnel VPN/dns.dat")),
                     qPrintable(QString::fromUtf8(now.resolvConf)));
    }
    qInfo("kill and the looks after took %lld ms", phase.restart());
    // The next start: what is left of the client goes (a crash too), the service starts
    // again if it was killed, then the client starts.
    if (client->state() != QProcess::NotRunning) {
        m_lab->expectSignal(client, SIGKILL);
        client->kill();
        QVERIFY(client->waitForFinished(5000));
    }
    if (!serviceRunning())
        QVERIFY(startService());
    QProcess *next = startClient({QStringLiteral("startup")});
    seen.clear();
    QVERIFY2(waitForLine(next, QStringLiteral("DONE"), 30000, &seen), qPrintable(seen));
    QVERIFY(next->waitForFinished(5000));

    qInfo("next start took %lld ms", phase.restart());
    QElapsedTimer programs;
    programs.start();
    while (tunnelProgramCount() != 0 && programs.elapsed() < 10000)
        QTest::qWait(200);
    QCOMPARE(tunnelProgramCount(), 0);
    // Also the server's host route a killed openvpn leaves under Stealth ("route SERVER
    // net_gateway") is gone: the service removes it when openvpn ends, or at its next start.
    QVERIFY2(LabMachineState::waitFor(*m_lab, m_before, 10000, &differences),
             qPrintable(differences));
    QVERIFY(reaches(m_lab->value(QStringLiteral("OUTSIDE_IP"))));
    qInfo("final checks took %lld ms", phase.restart());
}

QTEST_GUILESS_MAIN(TestCrashRecovery)
#include "tst_CrashRecovery.moc"
