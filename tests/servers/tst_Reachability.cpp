// The port check against real listening and closed ports, and the internet check
// against the local backend.
#include "DevBackend.h"
#include "LogCapture.h"
#include "servers/InternetChecker.h"
#include "servers/PortChecker.h"

#include <QTcpServer>
#include <QtTest>

namespace {
// Listening on port 0 makes the system pick a free port. The server stops listening when it goes
// out of scope at the return, so the number refers to a port that nothing listens on.
unsigned short closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}
} // namespace

class TestReachability : public QObject
{
    Q_OBJECT

private slots:
    void firstOpenPort();
    void twoOpenPortsStopOnFirst();
    void everyOpenPortWithoutStop();
    void noPortTimesOut();
    void emptyPortList();
    void listenerMayDestroyChecker();
    void internetCheck();

private:
    // These two listeners live for the whole test run. Each test calls listen only if they are not
    // yet listening, so later tests reuse the same ports.
    QTcpServer m_open1;
    QTcpServer m_open2;
};

void TestReachability::firstOpenPort()
{
    QVERIFY(m_open1.isListening() || m_open1.listen(QHostAddress::LocalHost, 0));
    const unsigned short closed = closedPort();
    LogCapture log;
    PortChecker checker("127.0.0.1", {closed, m_open1.serverPort()}, 2);
    QCOMPARE(checker.objectName(), QString("PortChecker"));
    QSignalSpy available(&checker, &PortChecker::portIsAvailable);
    QSignalSpy timeout(&checker, &PortChecker::timeout);
    // start(true) ends the check at the first open port. The closed port listed first therefore
    // gives no report, and the open one gives exactly one.
    checker.start(true);
    QVERIFY(available.wait(5000));
    QCOMPARE(available.at(0).at(0).value<ushort>(), m_open1.serverPort());
    // The wait is longer than the check should take, so any late second report or timeout would
    // show up in the counts.
    QTest::qWait(2500);
    QCOMPARE(available.count(), 1);
    QCOMPARE(timeout.count(), 0);
    // The log names the ports in the order given, joined with ", ".
    QVERIFY(log.contains(
        QString("PortChecker: Checking: %1, %2").arg(closed).arg(m_open1.serverPort())));
    QVERIFY(log.contains(QString("PortChecker: Port %1 is available").arg(m_open1.serverPort())));
    QVERIFY(!log.contains("PortChecker: Timeout"));
}

void TestReachability::twoOpenPortsStopOnFirst()
{
    QVERIFY(m_open1.isListening() || m_open1.listen(QHostAddress::LocalHost, 0));
    QVERIFY(m_open2.isListening() || m_open2.listen(QHostAddress::LocalHost, 0));
    PortChecker checker("127.0.0.1", {m_open1.serverPort(), m_open2.serverPort()}, 20);
    QSignalSpy available(&checker, &PortChecker::portIsAvailable);
    checker.start(true);
    QVERIFY(available.wait(5000));
    QTest::qWait(500);
    // Both ports are open, but start(true) still allows only one report.
    QCOMPARE(available.count(), 1);
}

void TestReachability::everyOpenPortWithoutStop()
{
    QVERIFY(m_open1.isListening() || m_open1.listen(QHostAddress::LocalHost, 0));
    QVERIFY(m_open2.isListening() || m_open2.listen(QHostAddress::LocalHost, 0));
    PortChecker checker("127.0.0.1", {m_open1.serverPort(), closedPort(), m_open2.serverPort()}, 1);
    QSignalSpy available(&checker, &PortChecker::portIsAvailable);
    QSignalSpy timeout(&checker, &PortChecker::timeout);
    // With start(false) every open port is reported, while the closed port between them is
    // silently skipped.
    checker.start(false);
    QTRY_COMPARE_WITH_TIMEOUT(available.count(), 2, 5000);
    QTest::qWait(1500);
    QCOMPARE(available.count(), 2);
    QCOMPARE(timeout.count(), 0); // a late timer is ignored once a port was reported
    QSet<ushort> ports{available.at(0).at(0).value<ushort>(),
                       available.at(1).at(0).value<ushort>()};
    QCOMPARE(ports, QSet<ushort>({m_open1.serverPort(), m_open2.serverPort()}));
}

void TestReachability::noPortTimesOut()
{
    LogCapture log;
    // When no port answers, there is exactly one timeout signal and one "PortChecker: Timeout"
    // line, never one per port.
    PortChecker checker("127.0.0.1", {closedPort(), closedPort()}, 1);
    QSignalSpy available(&checker, &PortChecker::portIsAvailable);
    QSignalSpy timeout(&checker, &PortChecker::timeout);
    checker.start(true);
    QVERIFY(timeout.wait(3000));
    QTest::qWait(300);
    QCOMPARE(timeout.count(), 1);
    QCOMPARE(available.count(), 0);
    QCOMPARE(log.count("PortChecker: Timeout"), 1);
}

void TestReachability::emptyPortList()
{
    LogCapture log;
    // An empty list still logs "Checking: " with nothing after it, and it still ends in a timeout.
    PortChecker checker("127.0.0.1", {}, 1);
    QSignalSpy timeout(&checker, &PortChecker::timeout);
    checker.start(true);
    QVERIFY(log.contains("PortChecker: Checking: "));
    QVERIFY(timeout.wait(3000));
}

void TestReachability::listenerMayDestroyChecker()
{
    QVERIFY(m_open1.isListening() || m_open1.listen(QHostAddress::LocalHost, 0));
    QVERIFY(m_open2.isListening() || m_open2.listen(QHostAddress::LocalHost, 0));
    auto *checker = new PortChecker("127.0.0.1", {m_open1.serverPort(), m_open2.serverPort()}, 5);
    int reports = 0;
    // The slot deletes the checker from inside its own signal. The test expects no crash and no
    // second report, although the second port is open too.
    connect(checker, &PortChecker::portIsAvailable, this, [&](ushort) {
        ++reports;
        delete checker;
    });
    checker->start(true);
    QTRY_COMPARE_WITH_TIMEOUT(reports, 1, 5000);
    QTest::qWait(300);
    QCOMPARE(reports, 1);
}

void TestReachability::internetCheck()
{
    DevBackend backend;
    QString reason;
    // On failure, the backend writes its reason into reason, which is then shown in the failed
    // check.
    QVERIFY2(backend.start("<serverinfo/>", &reason), qPrintable(reason));
    InternetChecker checker;
    QCOMPARE(checker.objectName(), QString("InternetChecker"));
    // These values are the checker's defaults, checked before any request is made.
    QCOMPARE(checker.networkInterval(), 20000);
    QVERIFY(!InternetChecker::defaultUrl().isEmpty());
    QSignalSpy spy(&checker, &InternetChecker::requestFinished);
    LogCapture log;

    checker.check(backend.url("/"));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    QVERIFY(log.contains("InternetChecker: Check"));
    QVERIFY(log.contains("InternetChecker: Available: true"));

    // An empty body without an error and a closed port read as offline; several checks
    // run at once and each reports.
    QVERIFY(backend.control("/", "empty"));
    // Two checks run on the same checker at once. One gets an empty body from the backend, and the
    // other gets a refused connection from a closed port; each must report false.
    checker.check(backend.url("/"));
    checker.check(QString("https://127.0.0.1:%1/").arg(closedPort()));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 10000);
    for (const QList<QVariant> &result : spy)
        QCOMPARE(result.at(0).toBool(), false);
    QVERIFY(log.contains("InternetChecker: Available: false"));
}

QTEST_GUILESS_MAIN(TestReachability)
#include "tst_Reachability.moc"
