// A plain disconnection against the real vpn-service, which runs a stand-in openvpn from
// this test's own program folder. The stand-in speaks openvpn's management dialogue up to
// "CONNECTED"; it either ends on the client's "signal SIGTERM" as openvpn does, or hangs
// and ignores SIGTERM. Either way the disconnection completes without a reconnection and
// no tunnel program is left running; a hung one is killed through the service.
#include "LogCapture.h"
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "app/base/AppPaths.h"
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <signal.h>

namespace {
// %1: "obey" or "hang"; %2: the file that receives the stand-in's process id.
const char *const openVpnStandIn = R"(#!/usr/bin/python3
import os, signal, socket, sys, time
MODE = '%1'
with open('%2', 'w') as f:
    f.write(str(os.getpid()))
if MODE == 'hang':
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
args = sys.argv[1:]
port = int(args[args.index('--management') + 2])
sock = socket.create_connection(('127.0.0.1', port))
def send(line):
    sock.sendall((line + '\r\n').encode())
send(">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info")
send(">PASSWORD:Need 'Auth' username/password")
buffer = b''
while True:
    data = sock.recv(4096)
    if not data:
        break
    buffer += data
    while b'\n' in buffer:
        line, buffer = buffer.split(b'\n', 1)
        line = line.strip().decode(errors='replace')
        if line.startswith("username 'Auth'"):
            send("SUCCESS: 'Auth' username entered")
        elif line.startswith("password 'Auth'"):
            send("SUCCESS: 'Auth' password entered")
            send(">STATE:1700000000,CONNECTED,SUCCESS,10.8.0.2,127.0.0.1,1194,,")
        elif line == 'signal SIGTERM' and MODE == 'obey':
            send(">STATE:1700000001,EXITING,SIGTERM,,,,,")
            sys.exit(0)
while MODE == 'hang':
    time.sleep(1)
)";

bool writeProgram(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::ExeOther);
}

bool processRuns(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie has ended; only its parent has not collected it yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) != "Z";
}
} // namespace

class TestOpenVpnClientStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void disconnect_data();
    void disconnect();

private:
    QString programDir() const { return QCoreApplication::applicationDirPath(); }

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<ServiceController> m_controller;
    QTemporaryDir m_dir;
    QProcess m_service;
};

void TestOpenVpnClientStop::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    VARNEL_REQUIRE_ROOT();
    QVERIFY(m_dir.isValid());
    m_dataGuard = std::make_unique<ProgramDataGuard>();

    const QString config = m_dir.filePath(QStringLiteral("vpn-service.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# everything comes from the command line\n");
    file.close();
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    m_service.setProcessChannelMode(QProcess::ForwardedChannels);
    m_service.start(QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service"),
                    {QStringLiteral("--config"), config, QStringLiteral("--app-dir"), programDir(),
                     QStringLiteral("--data-dir"), AppPaths::programDataPath(),
                     QStringLiteral("--port"), QString::number(port)});
    QVERIFY(m_service.waitForStarted(5000));
    qputenv("VARNEL_SERVICE_PORT", QByteArray::number(port));
    m_controller = std::make_unique<ServiceController>(true);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->isConnected(), 10000);
}

void TestOpenVpnClientStop::cleanupTestCase()
{
    m_controller.reset();
    if (m_service.state() != QProcess::NotRunning) {
        m_service.terminate();
        if (!m_service.waitForFinished(15000)) {
            m_service.kill();
            m_service.waitForFinished(2000);
        }
    }
    m_dataGuard.reset();
}

void TestOpenVpnClientStop::disconnect_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("killed");
    QTest::newRow("openvpn ends on the client's request") << QStringLiteral("obey") << false;
    QTest::newRow("openvpn hangs and ignores SIGTERM") << QStringLiteral("hang") << true;
}

void TestOpenVpnClientStop::disconnect()
{
    QFETCH(QString, mode);
    QFETCH(bool, killed);
    const QString pidFile = m_dir.filePath(mode + QStringLiteral(".pid"));
    QFile::remove(pidFile);
    QVERIFY(writeProgram(programDir() + QStringLiteral("/openvpn/bin/openvpn"),
                         QString::fromLatin1(openVpnStandIn).arg(mode, pidFile).toUtf8()));

    OpenVpnClient client;
    client.setConnectionData(
        ConnectionData(QStringLiteral("demo"), QStringLiteral("secret"),
                       QStringLiteral("127.0.0.1"), NetworkProtocol::OpenVpnUdp, 1194, true, false,
                       false, DnsSettings(QStringList(), false), DnsType::ObtainAutomatically));
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    QVERIFY(client.start());
    QTRY_VERIFY_WITH_TIMEOUT(client.connectionStateId() == ConnectionState::Connected, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 5000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().trimmed().toLongLong();
    QVERIFY(processRuns(pid));

    LogCapture log;
    states.clear();
    QVERIFY(client.stop());
    QCOMPARE(client.connectionStateId(), ConnectionState::Disconnecting);
    QTRY_VERIFY_WITH_TIMEOUT(client.connectionStateId() == ConnectionState::Disconnected,
                             12000); // the bound, with room
    QCOMPARE(log.containsText(QStringLiteral("did not end in time, killing it")), killed);
    QTest::qWait(300);
    QList<ConnectionState::Id> seen;
    for (const QList<QVariant> &state : qAsConst(states))
        seen << state.first().value<ConnectionState::Id>();
    QCOMPARE(seen, (QList<ConnectionState::Id>{ConnectionState::Disconnecting,
                                               ConnectionState::Disconnected}));
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(pid), 2000);
}

QTEST_GUILESS_MAIN(TestOpenVpnClientStop)
#include "tst_OpenVpnClientStop.moc"
