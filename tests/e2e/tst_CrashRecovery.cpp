// Crashes leave nothing broken: while connected with the kill switch on, the client, the
// privileged service and the tunnel programs are killed (SIGKILL), one at a time and
// together. Right after, the machine is either protected (the kill switch holds, nothing
// gets out) or exactly as before the connection, never half of each; after the next start
// of the service and the client it is exactly as before, with the user's own DNS back.
// The client is lab_client (the client's VPN engine as a program of its own).
#include "DevBackend.h"
#include "LabMachineState.h"
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "VpnLab.h"
#include "app/base/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {
const QString testAppDir = QStringLiteral(VARNEL_BINARY_DIR "/tests");
const QString programDir = QStringLiteral(VARNEL_BINARY_DIR "/app");
const QString clientProgram = testAppDir + QStringLiteral("/lab_client");
const QString killSwitchTable = QStringLiteral("varnelvpn_killswitch");

bool installTool(const QString &name)
{
    const QString target = testAppDir + QLatin1Char('/') + name;
    QFile::remove(target);
    return QFile::copy(programDir + QLatin1Char('/') + name, target);
}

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

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<VpnLab> m_lab;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DevBackend> m_backend;
    QProcess *m_service = nullptr;
    LabMachineState m_before;
};

void TestCrashRecovery::initTestCase()
{
    VARNEL_REQUIRE_ROOT();
    if (!VpnLab::usesDevCredentials())
        QSKIP(
            "this build embeds credentials of its own; the test network needs the development set");
    QVERIFY(QFile::exists(clientProgram));
    QVERIFY(installTool(QStringLiteral("killswitch")));
    QVERIFY(installTool(QStringLiteral("dns")));
    m_dataGuard = std::make_unique<ProgramDataGuard>();
    m_lab = std::make_unique<VpnLab>(QStringLiteral("crr"));
    QVERIFY2(m_lab->up(), qPrintable(m_lab->errorString()));
    QVERIFY(m_lab->enterClientNamespace());
    m_dir = std::make_unique<QTemporaryDir>();

    const QByteArray feed =
        QStringLiteral("<?xml version=\"1.0\"?><serverinfo>"
                       "<server visible=\"1\" status=\"1\" cpu=\"1.00\" capacity=\"10\" ip=\"%1\" "
                       "name=\"de1.lab\" city=\"Berlin\" country=\"DE\"/></serverinfo>")
            .arg(m_lab->serverIp())
            .toUtf8();
    m_backend = std::make_unique<DevBackend>();
    QString reason;
    QVERIFY2(m_backend->start(feed, &reason), qPrintable(reason));
    QVERIFY(startService());
    m_before = LabMachineState::read(*m_lab);
}

void TestCrashRecovery::cleanupTestCase()
{
    m_backend.reset();
    if (m_lab)
        m_lab->down();
    m_lab.reset();
    m_dataGuard.reset();
}

bool TestCrashRecovery::startService()
{
    const QString config = m_dir->filePath(QStringLiteral("vpn-service.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("# everything comes from the command line\n");
    file.close();
    m_service = m_lab->startInClient(
        {programDir + QStringLiteral("/vpn-service"), QStringLiteral("--config"), config,
         QStringLiteral("--app-dir"), testAppDir, QStringLiteral("--data-dir"),
         AppPaths::programDataPath(), QStringLiteral("--port"), QStringLiteral("57555")});
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, 57555);
        if (probe.waitForConnected(200))
            return true;
        QTest::qWait(100);
    }
    return false;
}

bool TestCrashRecovery::serviceRunning()
{
    return m_service && m_service->state() == QProcess::Running;
}

QProcess *TestCrashRecovery::startClient(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VARNEL_LAB_API_HOST"),
                       QStringLiteral("127.0.0.1:%1").arg(m_backend->port()));
    environment.insert(QStringLiteral("VARNEL_LAB_API_CA"), m_backend->caPath());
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
    return m_lab->runInClient({QStringLiteral("ping"), QStringLiteral("-c1"), QStringLiteral("-W1"),
                               address}) == 0;
}

bool TestCrashRecovery::killSwitchHolds()
{
    QString tables;
    m_lab->runInClient({QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("tables")},
                       &tables);
    return tables.contains(killSwitchTable) && !reaches(m_lab->value(QStringLiteral("OUTSIDE_IP")));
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
    for (qint64 pid : qAsConst(pids))
        ::kill(pid_t(pid), SIGKILL);
    if (killed.contains(QStringLiteral("vpn-service")))
        QVERIFY(m_service->waitForFinished(5000));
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
