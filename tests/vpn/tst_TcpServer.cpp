// The management server and the tunnel-client base around it: port fallback, exactly one
// trusted connection, line reading and writing, the state signal and the watchdog.
#include "TcpSocketOption.h"
#include "TestSupport.h"
#include "service/ServiceController.h"
#include "vpn/TcpConnection.h"
#include "vpn/TcpServer.h"
#include "vpn/VpnClient.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {
// A minimal tunnel client: the base class with its abstract parts filled in.
class ProbeClient : public VpnClient
{
public:
    // Passes the fixed name "probe" and the first port to try to VpnClient; tests that never call
    // start pass 0.
    explicit ProbeClient(unsigned int port) : VpnClient(QStringLiteral("probe"), port) {}
    // Starting only brings up the management listener, so these tests see the listener, the state
    // signal and the watchdog with no tunnel program behind them.
    bool start() override { return startManagementServer(); }
    // Counts calls instead of stopping anything, so the watchdog test can check that a timeout
    // stopped the client exactly once.
    bool stop() override
    {
        ++stops;
        return true;
    }
    QString execPath() const override { return QStringLiteral("/nonexistent/probe"); }
    // Empty until a test sets resource; with the empty name updateConfigFile returns false and
    // leaves configFilePath empty.
    QString resourceFileName() const override { return resource; }
    // Marker lines for the watchdog: handleTransitionLines returns true for "WAIT,,,,,," itself
    // and for ">STATE:1,WAIT,,,,,,", and false for ">LOG:something else".
    QStringList transitionLines() const override
    {
        return {QStringLiteral("WAIT,,,,,,"), QString()};
    }
    // The client's own substitution on the template text: configFileFromTemplate expects "a <X> b"
    // to come out as "a y b".
    void updateConfigOptions(QString &config) override
    {
        config.replace(QStringLiteral("<X>"), QStringLiteral("y"));
    }

    int stops = 0;
    QString resource;
};

// Returns the first base from 40000 upward in steps of 997 (40000, 40997, ... up to 59940, 21
// tries) at which all size consecutive ports bind on localhost, or 0 when none does. Each probe
// listener is destroyed at the end of its loop pass, so the ports are free again when the function
// returns and the caller can bind them.
quint16 freePortBlock(int size)
{
    for (quint16 base = 40000; base < 60000; base += 997) {
        bool ok = true;
        // The && ok check stops a base at its first taken port and moves on to the next base.
        for (int i = 0; i < size && ok; ++i) {
            QTcpServer probe;
            ok = probe.listen(QHostAddress::LocalHost, quint16(base + i));
        }
        if (ok)
            return base;
    }
    // 0 means no free block; most callers check it with QVERIFY(base), the others pass it straight
    // on.
    return 0;
}
} // namespace

class TestTcpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void takenPortMovesToNext();
    void allPortsTakenIsAnError();
    void oneConnectionLinesAndClose();
    void peerOwnerIsLookedUp();
    void otherUsersAreRefused();
    void connectionStateSignalsOnChangeOnly();
    void replaceOptions_data();
    void replaceOptions();
    void configFileFromTemplate();
    void watchdogRunsOnlyAfterMarkerLines();
    void tcpConnectionReportsOpenPort();

private:
    // Created once in initTestCase and kept for every test of the run.
    std::unique_ptr<ServiceController> m_controller;
};

void TestTcpServer::initTestCase()
{
    // QSignalSpy stores connectionStateChanged arguments as QVariant, so ConnectionState::Id must
    // be a registered metatype before value<ConnectionState::Id>() can read them back.
    qRegisterMetaType<ConnectionState::Id>();
    m_controller = std::make_unique<ServiceController>(false);
}

// With base held by another listener, start must fall forward by one: base 40000 taken gives
// 40001, and serverStarted fires once.
void TestTcpServer::takenPortMovesToNext()
{
    // A block of 3 free ports makes sure base + 1 is free when the blocker takes base.
    const quint16 base = freePortBlock(3);
    QVERIFY(base);
    QTcpServer blocker;
    QVERIFY(blocker.listen(QHostAddress::LocalHost, base));
    TcpServer server;
    QSignalSpy started(&server, &TcpServer::serverStarted);
    QCOMPARE(server.start(QStringLiteral("127.0.0.1"), base), unsigned(base + 1));
    QCOMPARE(started.count(), 1);
}

// All 100 ports from base are held, so the result depends on the server giving up within that
// range: start returns false, managementPort stays 0 and exactly one Error state carries the
// message text.
void TestTcpServer::allPortsTakenIsAnError()
{
    const quint16 base = freePortBlock(100);
    QVERIFY(base);
    // The vector keeps every blocker listening until the test ends.
    std::vector<std::unique_ptr<QTcpServer>> blockers;
    for (int i = 0; i < 100; ++i) {
        blockers.push_back(std::make_unique<QTcpServer>());
        QVERIFY(blockers.back()->listen(QHostAddress::LocalHost, quint16(base + i)));
    }
    ProbeClient client(base);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    // QTest::ignoreMessage also fails the test if this critical line is never logged.
    QTest::ignoreMessage(
        QtCriticalMsg, QRegularExpression(QStringLiteral("^TcpServer: Can't start TCP server, ")));
    QVERIFY(!client.start());
    QCOMPARE(client.managementPort(), 0u);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(states.at(0).at(1).toString(), QStringLiteral("Can't start communication server!"));
}

void TestTcpServer::oneConnectionLinesAndClose()
{
    ProbeClient client(freePortBlock(100));
    QVERIFY(client.start());
    QVERIFY(!client.sendTermSignal()); // nothing connected: no write, no log line

    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, quint16(client.managementPort()));
    QVERIFY(first.waitForConnected(5000));

    // A second program cannot connect any more: the listener has closed.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, quint16(client.managementPort()));
    // The second attempt either never connects or is closed without data; the retry below waits up
    // to 3 s for it to leave ConnectedState.
    QVERIFY(!second.waitForConnected(1000) || !second.waitForReadyRead(500));
    QTRY_VERIFY_WITH_TIMEOUT(second.state() != QAbstractSocket::ConnectedState, 3000);

    QTest::qWait(200);
    // With a peer attached, sendTermSignal writes the line, logs its status and returns true.
    QTest::ignoreMessage(QtInfoMsg, "VpnClient: Sent TERM signal, status: 'true'");
    QVERIFY(client.sendTermSignal());
    QVERIFY(first.waitForReadyRead(5000));
    // The TERM command goes out as one line ending in CR LF.
    QCOMPARE(first.readAll(), QByteArray("signal SIGTERM\r\n"));

    // The peer closing after the TERM line is a quiet close.
    QTest::ignoreMessage(QtInfoMsg, "TcpServer: Closed");
    first.disconnectFromHost();
    // QTRY_VERIFY retries until the server has dropped the closed socket, after which
    // sendTermSignal is false again.
    QTRY_VERIFY(!client.sendTermSignal());
}

void TestTcpServer::peerOwnerIsLookedUp()
{
    TcpServer server;
    const unsigned port = server.start(QStringLiteral("127.0.0.1"), freePortBlock(100));
    QVERIFY(port);
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(port));
    QVERIFY(peer.waitForConnected(5000));
    // The accept happens in the event loop, so isOpen is polled rather than read once.
    QTRY_VERIFY(server.isOpen());
    // Lines written back to back (user name, password) leave at once.
    QString error;
    // noDelay gets this process id and the server and peer port numbers of the connection, and
    // reports 1 with an empty error text.
    QCOMPARE(TcpSocketOption::noDelay(::getpid(), quint16(port), peer.localPort(), &error), 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The peer socket lives in this process, so the uid found for the accepted socket is this
    // process's own uid.
    QCOMPARE(TcpServer::peerUid(server.socket()), long(::getuid()));
    // Trusted uids are 0 and the test's own uid; -1 and any other uid, here own uid + 4242, are
    // refused.
    QVERIFY(TcpServer::peerIsTrusted(0));
    QVERIFY(TcpServer::peerIsTrusted(long(::getuid())));
    QVERIFY(!TcpServer::peerIsTrusted(-1));
    QVERIFY(!TcpServer::peerIsTrusted(long(::getuid()) + 4242));

    // Lines: only whole lines, Latin-1 up to a zero byte.
    peer.write("first line\nsec");
    peer.flush();
    QTRY_VERIFY(server.socket()->canReadLine());
    // readLine hands out only complete lines, newline included; the partial "sec" stays buffered
    // and the next call returns an empty QString.
    QCOMPARE(server.readLine(), QStringLiteral("first line\n"));
    QCOMPARE(server.readLine(), QString());
    // The 11 bytes finish the line as "sec" + "ond", a zero byte, then "hidden\n"; readLine
    // returns "second", with the zero byte, the text after it and the newline all cut off.
    peer.write(QByteArray("ond\0hidden\n", 11));
    peer.flush();
    QTRY_VERIFY(server.socket()->canReadLine());
    QCOMPARE(server.readLine(), QStringLiteral("second"));
    // write returns the number of bytes written, 8 here.
    QCOMPARE(server.write("to peer\n"), qint64(8));
    QVERIFY(peer.waitForReadyRead(5000));
    QCOMPARE(peer.readAll(), QByteArray("to peer\n"));

    // The peer closing is logged as an error warning ending in "(1)", the value of
    // QAbstractSocket::RemoteHostClosedError.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^TcpServer: On error: .* \\(1\\)$")));
    peer.disconnectFromHost();
    QTRY_VERIFY(!server.isOpen());
    // Once closed, the socket pointer is null, write returns 0, and readLine warns and returns an
    // empty string.
    QVERIFY(server.socket() == nullptr);
    QCOMPARE(server.write("x"), qint64(0));
    QTest::ignoreMessage(QtWarningMsg, "TcpServer: Socket is not opened");
    QCOMPARE(server.readLine(), QString());
}

void TestTcpServer::otherUsersAreRefused()
{
    // The tunnel program gets the password on this connection: a program of another user
    // that reaches the port first is turned away, and the real one still gets in.
    VARNEL_REQUIRE_ROOT();
    TcpServer server;
    const unsigned port = server.start(QStringLiteral("127.0.0.1"), freePortBlock(100));
    QVERIFY(port);
    QTest::ignoreMessage(QtWarningMsg,
                         "TcpServer: Refused connection from a program of user 65534");
    QProcess other;
    // setpriv runs bash as uid and gid 65534 with no supplementary groups; bash opens a TCP
    // connection on descriptor 3 through its /dev/tcp path and holds it for two seconds.
    other.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), QStringLiteral("bash"), QStringLiteral("-c"),
                 QStringLiteral("exec 3<>/dev/tcp/127.0.0.1/%1; sleep 2").arg(port)});
    QVERIFY(other.waitForStarted(5000));
    QTest::qWait(500);
    // After 500 ms the refused connection must not have left the server open.
    QVERIFY(!server.isOpen());

    QTcpSocket own;
    // A connection from this process is still accepted after the refusal.
    own.connectToHost(QHostAddress::LocalHost, quint16(port));
    QVERIFY(own.waitForConnected(5000));
    QTRY_VERIFY(server.isOpen());
    // Waits for the helper so the QProcess is not destroyed while it runs.
    other.waitForFinished(5000);
}

void TestTcpServer::connectionStateSignalsOnChangeOnly()
{
    // Port 0 is enough here because the server is never started.
    ProbeClient client(0);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    client.setConnectionState(ConnectionState::Connecting, QString(), false);
    // The same state with a different text emits nothing: only a change of state signals.
    client.setConnectionState(ConnectionState::Connecting, QStringLiteral("again"), false);
    // The Error signal carries the text as both its second and fourth argument and true as its
    // third.
    client.setConnectionState(ConnectionState::Error, QStringLiteral("text"), true);
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(1).toString(), QStringLiteral("text"));
    QCOMPARE(states.at(1).at(2).toBool(), true);
    QCOMPARE(states.at(1).at(3).toString(), QStringLiteral("text"));

    QSignalSpy bytes(&client, &VpnClient::byteCountChanged);
    // byteCountChanged carries the two ConnectionStatistics values in the order given, 1024 then
    // 2048.
    client.setConnectionStatistics(ConnectionStatistics(1024, 2048));
    QCOMPARE(bytes.count(), 1);
    QCOMPARE(bytes.at(0).at(0).toULongLong(), 1024ull);
    QCOMPARE(bytes.at(0).at(1).toULongLong(), 2048ull);
}

void TestTcpServer::replaceOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");
    // Each option is followed by CR LF and the block replaces "<ADDITIONAL_DATA>": "a 1" and "b"
    // become "a 1\r\nb\r\n" between the two newlines, while the unclosed "<ADDITIONAL_DATA" at the
    // end stays as it is.
    QTest::newRow("two") << QStringList{QStringLiteral("a 1"), QStringLiteral("b")}
                         << QStringLiteral("x\na 1\r\nb\r\n\ny<ADDITIONAL_DATA");
    // With no options the marker is simply removed, leaving two newlines in a row.
    QTest::newRow("none") << QStringList() << QStringLiteral("x\n\ny<ADDITIONAL_DATA");
}

void TestTcpServer::replaceOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    QString config = QStringLiteral("x\n<ADDITIONAL_DATA>\ny<ADDITIONAL_DATA");
    // replaceOptions is static and edits config in place.
    VpnClient::replaceOptions(options, config);
    QCOMPARE(config, expected);
}

void TestTcpServer::configFileFromTemplate()
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("template.conf"));
    QFile file(templatePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 13 bytes with a zero byte after the newline; the written config ends at that zero byte, so
    // "tail" never appears.
    file.write(QByteArray("a <X> b\n\0tail", 13));
    file.close();

    ProbeClient client(0);
    QVERIFY(!client.updateConfigFile()); // no template: false, no log
    QVERIFY(client.configFilePath().isEmpty());

    client.resource = templatePath;
    QVERIFY(client.updateConfigFile());
    const QString first = client.configFilePath();
    QFile written(first);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("a y b\n"));
    written.close();

    // Each successful update writes a file under a new name and deletes the previous one.
    QVERIFY(client.updateConfigFile()); // a new file replaces the old one
    QVERIFY(client.configFilePath() != first);
    QVERIFY(!QFile::exists(first));

    client.resource = dir.filePath(QStringLiteral("missing.conf"));
    // A missing template logs two critical lines and makes updateConfigFile return false.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("Cannot read local temporary file")));
    QTest::ignoreMessage(QtCriticalMsg, "VpnClient: Config does not exist or empty!");
    QVERIFY(!client.updateConfigFile());
}

void TestTcpServer::watchdogRunsOnlyAfterMarkerLines()
{
    ProbeClient client(0);
    client.setTransitionLineTimeout(300);
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    // Marker lines are recognised, but the watchdog counts from the change of state: lines
    // that keep coming (a program logging a write error every second) never hold it off.
    QVERIFY(client.handleTransitionLines(QStringLiteral(">STATE:1,WAIT,,,,,,")));
    // Neither line starts the timer while the state has not changed.
    QVERIFY(!client.handleTransitionLines(QStringLiteral(">LOG:something else")));
    QVERIFY(!client.transitionLineTimerIsActive());

    // A change to Connecting starts the watchdog.
    client.setConnectionState(ConnectionState::Connecting, QString(), false);
    QVERIFY(client.transitionLineTimerIsActive());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(
                                            "^VpnClient: Perhaps you are on a very slow")));
    for (int i = 0; i < 4 && states.count() < 2; ++i) {
        QTest::qWait(150);
        QVERIFY(client.handleTransitionLines(QStringLiteral("WAIT,,,,,,")));
    }
    // Allows up to 2 s for the Error state.
    QTRY_COMPARE_WITH_TIMEOUT(states.count(), 2, 2000);
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(states.at(1).at(1).toString(),
             QStringLiteral("Unable to connect to the selected VPN server"));
    // The timeout also called stop, exactly once.
    QCOMPARE(client.stops, 1);
}

void TestTcpServer::tcpConnectionReportsOpenPort()
{
    QTcpServer listener;
    // Port 0 lets the system choose a free port.
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    TcpConnection connection(QStringLiteral("127.0.0.1"), listener.serverPort());
    QSignalSpy available(&connection, &TcpConnection::portIsAvailable);
    connection.connectToHost();
    // portIsAvailable fires once the connection reaches the listener, carrying the port as a
    // ushort.
    QVERIFY(available.wait(5000));
    QCOMPARE(available.at(0).at(0).value<ushort>(), ushort(listener.serverPort()));
}

QTEST_MAIN(TestTcpServer)
#include "tst_TcpServer.moc"
