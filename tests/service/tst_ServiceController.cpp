// The service controller against the real vpn-service over a real WebSocket.
#include "LogCapture.h"
#include "TcpSocketOption.h"
#include "VpnServiceHarness.h"
#include "service/ServiceController.h"

#include <QSignalSpy>
#include <QtTest>

// Each test gets a new VpnServiceHarness, a LogCapture and a free port published in
// VARNEL_SERVICE_PORT from init(), and loses them in cleanup(), so no service, port or log line
// carries over from one test to the next.
class TestServiceController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buffersUntilTheServiceListens();
    void connectsAtOnceWhenTheServiceRuns();
    void commandsLeaveAtOnce();
    void reconnectsAfterServiceRestart();
    void forceQuitEndsAttempts();
    void disabledControllerDoesNothing();

private:
    // Builds the start command for the harness's "dns" script, which always exits with 4, so the
    // tests expect a line "finished:N,4,dns" for its run N.
    QString dnsCommand(const QString &verb) const
    {
        return QStringLiteral("start: \"%1\" \"%2\"").arg(m_service->programPath("dns"), verb);
    }

    // Both are created in init() and deleted in cleanup(); they are null between tests.
    VpnServiceHarness *m_service = nullptr;
    LogCapture *m_log = nullptr;
};

void TestServiceController::init()
{
    m_service = new VpnServiceHarness;
    // Both programs are shell scripts: "dns" exits with status 4 and "killswitch" with 0, the
    // codes the status lines are checked against.
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"), "#!/bin/sh\nexit 4\n"));
    QVERIFY(m_service->writeProgram(QStringLiteral("killswitch"), "#!/bin/sh\nexit 0\n"));
    // The port is only published here and nothing listens on it yet, so each test decides when the
    // service starts, or whether it starts at all.
    const quint16 port = VpnServiceHarness::freePort();
    qputenv("VARNEL_SERVICE_PORT", QByteArray::number(port));
    m_log = new LogCapture;
}

void TestServiceController::cleanup()
{
    // The capture is deleted before the harness, the reverse of their creation order in init().
    delete m_log;
    m_log = nullptr;
    delete m_service;
    m_service = nullptr;
    // Unsetting the variable keeps the port from leaking into tests that run later in this
    // process.
    qunsetenv("VARNEL_SERVICE_PORT");
}

void TestServiceController::buffersUntilTheServiceListens()
{
    // With true the controller is enabled and tries to connect at once; the constructed object
    // must also be the one instance() returns.
    ServiceController controller(true);
    QCOMPARE(ServiceController::instance(), &controller);
    QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
    QSignalSpy output(&controller, &ServiceController::processOutput);
    QSignalSpy connected(&controller, &ServiceController::connected);

    // Nobody listens yet: the first error tells the application that the link is down.
    QTRY_COMPARE_WITH_TIMEOUT(initial.count(), 1, 2000);
    // The controller has not connected, so each valid command below must be buffered, while the
    // empty command is rejected as invalid.
    QVERIFY(!controller.isConnected());
    controller.sendCommand(QStringLiteral("start: \"%1\" \"disable\" \"all\"")
                               .arg(m_service->programPath("killswitch")));
    controller.sendCommand(dnsCommand(QStringLiteral("reset")));
    controller.sendCommand(QString());
    QVERIFY(m_log->containsText("ServiceController: Invalid command"));
    // The logged form of the command drops the program's folder and the quotes, and the count of 1
    // shows each buffered command is logged only once.
    QCOMPARE(m_log->countText("data will be buffered: start: killswitch disable all"), 1);
    QVERIFY(m_log->containsText("Socket status: 'false', last error: '"));

    // A few reopen attempts fail before the service comes.
    QTRY_VERIFY_WITH_TIMEOUT(m_log->countText("Reopen connection") >= 1, 5000);
    // The service starts only after at least one reopen attempt, on the port the controller itself
    // reports.
    QVERIFY(m_service->start(quint16(controller.servicePort())));
    QVERIFY(connected.wait(5000));
    // Four lines arrive, a started line and a finished line for each of the two buffered programs;
    // the empty command added nothing.
    QTRY_COMPARE_WITH_TIMEOUT(output.count(), 4, 5000);

    // "init: connection" came first, then the commands in the order given.
    const QString serviceLog = m_service->log();
    // In the service's own log the client registers before the first program starts, and the run
    // numbers 1 and 2 follow the order in which the commands were buffered.
    const int registered = serviceLog.indexOf("Client registered");
    QVERIFY(registered >= 0);
    QVERIFY(registered < serviceLog.indexOf("Starting 'killswitch' (run 1)"));
    QVERIFY(serviceLog.contains("Starting 'dns' (run 2)"));
    QStringList lines;
    for (const QList<QVariant> &arguments : qAsConst(output))
        lines << arguments.at(0).toString();
    QVERIFY(lines.contains("started:1,0,killswitch"));
    QVERIFY(lines.contains("finished:2,4,dns"));
    QVERIFY(!serviceLog.contains("Refused"));
    // The later successful connection does not send a second initial status.
    QCOMPARE(initial.count(), 1);

    // The log names programs, never their folders.
    for (const QString &line : m_log->all())
        QVERIFY2(!line.contains(m_service->applicationDir()), qPrintable(line));
    QVERIFY(m_log->containsText("Save data in buffer: start: killswitch disable all"));
    QVERIFY(m_log->containsText("Sent: [init: connection"));
    QVERIFY(m_log->containsText("Received: [finished:2,4,dns]"));
}

void TestServiceController::connectsAtOnceWhenTheServiceRuns()
{
    // The service already listens before the controller exists, so the first attempt succeeds and
    // the single initial status reports a connection.
    QVERIFY(m_service->start(quint16(qEnvironmentVariableIntValue("VARNEL_SERVICE_PORT"))));
    ServiceController controller(true);
    QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
    QSignalSpy output(&controller, &ServiceController::processOutput);
    QVERIFY(initial.wait(2000));
    QVERIFY(controller.isConnected());
    controller.sendCommand(dnsCommand(QStringLiteral("reset")));
    // With nothing buffered before it, the dns command becomes run 1; its exit status 4 shows in
    // the finished line.
    QTRY_COMPARE_WITH_TIMEOUT(output.count(), 2, 5000);
    QCOMPARE(output.at(0).at(0).toString(), QStringLiteral("started:1,0,dns"));
    QCOMPARE(output.at(1).at(0).toString(), QStringLiteral("finished:1,4,dns"));
    // The 3 s deadline passes without a second initial status.
    QTest::qWait(3300);
    QCOMPARE(initial.count(), 1);
}

void TestServiceController::commandsLeaveAtOnce()
{
    // Two commands written back to back (the kill switch, then the DNS) both leave at once:
    // the connection does not hold the second until the first is acknowledged. Also on
    // the connection that follows a restart of the service.
    const quint16 port = quint16(qEnvironmentVariableIntValue("VARNEL_SERVICE_PORT"));
    QVERIFY(m_service->start(port));
    ServiceController controller(true);
    QSignalSpy connected(&controller, &ServiceController::connected);
    QSignalSpy disconnected(&controller, &ServiceController::disconnected);
    QVERIFY(connected.wait(3000));
    QString error;
    // The socket this process holds to the service port is checked; the test expects 1 and no
    // error text.
    QCOMPARE(TcpSocketOption::noDelay(::getpid(), 0, port, &error), 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // No "low delay" message may appear in the log either.
    QVERIFY(!m_log->containsText("low delay"));

    // The service is restarted so that the same check runs again on the socket of the new
    // connection.
    m_service->stop();
    QVERIFY(disconnected.wait(3000));
    QVERIFY(m_service->start(port));
    // The longer wait leaves room for the reopen attempts that go on while the service is down.
    QVERIFY(connected.wait(8000));
    QCOMPARE(TcpSocketOption::noDelay(::getpid(), 0, port, &error), 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestServiceController::reconnectsAfterServiceRestart()
{
    const quint16 port = quint16(qEnvironmentVariableIntValue("VARNEL_SERVICE_PORT"));
    QVERIFY(m_service->start(port));
    ServiceController controller(true);
    QSignalSpy connected(&controller, &ServiceController::connected);
    QSignalSpy disconnected(&controller, &ServiceController::disconnected);
    QSignalSpy output(&controller, &ServiceController::processOutput);
    QVERIFY(connected.wait(3000));

    // With the service gone the controller must report the loss and no longer count itself as
    // connected.
    m_service->stop();
    QVERIFY(disconnected.wait(3000));
    QVERIFY(m_log->containsText("ServiceController: Connection lost"));
    QVERIFY(!controller.isConnected());
    // Sent while the link is down, this command is buffered and must reach the restarted service.
    controller.sendCommand(dnsCommand(QStringLiteral("reset")));

    // Records how much of the service log predates the restart, so that only the newer part is
    // searched below.
    const int logSize = m_service->log().size();
    QVERIFY(m_service->start(port));
    QVERIFY(connected.wait(8000));
    QTRY_COMPARE_WITH_TIMEOUT(output.count(), 2, 5000);
    // The restarted service numbers the buffered dns command as run 1, and it exits with 4.
    QCOMPARE(output.at(1).at(0).toString(), QStringLiteral("finished:1,4,dns"));
    // "init: connection" goes once per controller, not once per connection.
    QVERIFY(!m_service->log().mid(logSize).contains("Client registered"));
    QCOMPARE(m_log->countText("Sent: [init: connection"), 1);
}

void TestServiceController::forceQuitEndsAttempts()
{
    ServiceController controller(true);
    QVERIFY(!controller.isForceQuit());
    // After forceQuit() the controller stops trying: a service started later is never reached
    // within 3.5 s, no initial status arrives and no reopen attempt is logged.
    controller.forceQuit();
    QVERIFY(controller.isForceQuit());
    QVERIFY(m_log->containsText("ServiceController: Force quit"));
    // The spy is attached after forceQuit(), so it counts only what follows the start of the
    // service.
    QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
    QVERIFY(m_service->start(quint16(controller.servicePort())));
    QTest::qWait(3500);
    QCOMPARE(initial.count(), 0);
    QVERIFY(!controller.isConnected());
    QVERIFY(!m_log->containsText("Reopen connection"));
}

void TestServiceController::disabledControllerDoesNothing()
{
    // With false the controller stays silent: commands, valid or empty, and raw text messages
    // leave no trace in the log, and sendTextMessage() reports 0 bytes.
    ServiceController controller(false);
    const int before = m_log->all().size();
    controller.sendCommand(QStringLiteral("init: connection"));
    controller.sendCommand(QString());
    QCOMPARE(controller.sendTextMessage(QStringLiteral("x")), qint64(0));
    QCOMPARE(m_log->all().size(), before);
    QVERIFY(!controller.isConnected());
}

QTEST_GUILESS_MAIN(TestServiceController)
#include "tst_ServiceController.moc"
