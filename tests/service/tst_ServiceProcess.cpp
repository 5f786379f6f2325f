// Service processes: status-line handling, and start, kill and stop through the real
// vpn-service over a real WebSocket.
#include "LogCapture.h"
#include "VpnServiceHarness.h"
#include "service/ServiceController.h"
#include "service/ServiceProcess.h"
#include "service/VpnProcess.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <csignal>
#include <memory>

// Lets QVariant hold ServiceProcess::State values.
Q_DECLARE_METATYPE(ServiceProcess::State)

class TestServiceProcess : public QObject
{
    Q_OBJECT

private slots:
    void statusLines_data();
    void statusLines();
    void onlyLinesOfItsOwnRun_data();
    void onlyLinesOfItsOwnRun();
    void refusesArgumentWithQuote();

    void startsRealProgram();
    void argumentsTravelAsWords();
    void startRefusedByService();
    void killAndStop();
    void toolRunsOneAtATime();
    void earlierRunsEndIsNotTaken();

private:
    void startService(VpnServiceHarness &service);
};

// Each row gives a status line of the form "kind:run,code,tag" to a process tagged "dns", along
// with the state it starts from, the state it must end in and the signals it must emit.
void TestServiceProcess::statusLines_data()
{
    QTest::addColumn<int>("initialState");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("finalState");
    QTest::addColumn<QString>("signalName"); // "", "started", "error:N", "finished:N"

    // The states are stored as ints in the rows and cast back to ServiceProcess::State in
    // statusLines().
    const int starting = ServiceProcess::Starting;
    const int running = ServiceProcess::Running;
    const int notRunning = ServiceProcess::NotRunning;
    QTest::newRow("started") << starting << "started:1,0,dns" << running << "started";
    // Run 0 with code 1 marks a refused start: it gives error(1) and NotRunning.
    QTest::newRow("start failed") << starting << "started:0,1,dns" << notRunning << "error:1";
    QTest::newRow("finished") << running << "finished:1,3,dns" << notRunning << "finished:3";
    // A finished line that arrives while the process is still Starting ends it with no started
    // signal, only finished(0).
    QTest::newRow("finished while starting")
        << starting << "finished:1,0,dns" << notRunning << "finished:0";
    // These rows change nothing: another tag, the tag in other case, the "<kill dns>" form, and a
    // line that is not a status line at all.
    QTest::newRow("other tag") << starting << "started:1,0,openvpn" << starting << "";
    QTest::newRow("tag in other case") << starting << "finished:1,0,DNS" << starting << "";
    QTest::newRow("kill form of the tag") << running << "started:0,0,<kill dns>" << running << "";
    QTest::newRow("not a status line") << running << "hello dns" << running << "";
    // A line with the tag alone, without run or code fields, still counts as the start.
    QTest::newRow("tag alone") << starting << "started:dns" << running << "started";
}

void TestServiceProcess::statusLines()
{
    QFETCH(int, initialState);
    QFETCH(QString, line);
    QFETCH(int, finalState);
    QFETCH(QString, signalName);

    // The controller is disabled, so no socket is opened; the test emits processOutput itself, as
    // if a line had come from the service, and the process made after the controller reacts to it.
    ServiceController controller(false);
    ServiceProcess process(QStringLiteral("dns"));
    QCOMPARE(process.objectName(), QStringLiteral("dns"));
    // setState() lets a row begin in Starting or Running without any real start.
    process.setState(ServiceProcess::State(initialState));
    QSignalSpy started(&process, &ServiceProcess::started);
    QSignalSpy error(&process, &ServiceProcess::error);
    QSignalSpy finished(&process, &ServiceProcess::finished);

    emit controller.processOutput(line);

    QCOMPARE(int(process.state()), finalState);
    // Signals are joined in a fixed order (started, then errors, then finished codes), so the
    // column names which signals fired, not the order in which they fired.
    QStringList emitted;
    if (!started.isEmpty())
        emitted << QStringLiteral("started");
    for (const auto &arguments : qAsConst(error))
        emitted << QStringLiteral("error:%1").arg(arguments.at(0).toInt());
    for (const auto &arguments : qAsConst(finished))
        emitted << QStringLiteral("finished:%1").arg(arguments.at(0).toInt());
    QCOMPARE(emitted.join(','), signalName);
}

// Rows give lines to an earlier "dns" process, destroyed before the start, and then to a new
// process after its start(); run is the value run() must return at the end.
void TestServiceProcess::onlyLinesOfItsOwnRun_data()
{
    QTest::addColumn<QStringList>("before"); // lines seen before the start
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("finalState");
    QTest::addColumn<QString>("signalNames");
    QTest::addColumn<qint64>("run");

    const int running = ServiceProcess::Running;
    const int notRunning = ServiceProcess::NotRunning;
    const int starting = ServiceProcess::Starting;
    // The first started line with a positive run number fixes the run (5 here), and the finished
    // line of that same run ends it with code 3.
    QTest::newRow("its own run") << QStringList()
                                 << QStringList{"started:5,0,dns", "finished:5,3,dns"} << notRunning
                                 << "started,finished:3" << qint64(5);
    // Run 4 began before this start, so its end is never taken, whether it comes before or after
    // "started:5": the process stays Running with run 5.
    QTest::newRow("earlier run ends before the start line")
        << QStringList{"started:4,0,dns"} << QStringList{"finished:4,0,dns", "started:5,0,dns"}
        << running << "started" << qint64(5);
    QTest::newRow("earlier run ends after the start line")
        << QStringList{"started:4,0,dns"} << QStringList{"started:5,0,dns", "finished:4,1,dns"}
        << running << "started" << qint64(5);
    // Run 9 was seen before the start under another tag, yet a later "finished:9" with the tag dns
    // is still ignored: the process stays Starting with run 0.
    QTest::newRow("earlier run of another tag counts")
        << QStringList{"started:9,0,openvpn"} << QStringList{"finished:9,0,dns"} << starting << ""
        << qint64(0);
    // Once run 5 is its own, the lines of run 6 belong to some other start and change nothing.
    QTest::newRow("later run of the tag")
        << QStringList() << QStringList{"started:5,0,dns", "started:6,0,dns", "finished:6,0,dns"}
        << running << "started" << qint64(5);
    // A refusal (run 0) that arrives after its own run has begun belongs to another request and
    // emits no error.
    QTest::newRow("refusal of another start")
        << QStringList() << QStringList{"started:5,0,dns", "started:0,1,dns"} << running
        << "started" << qint64(5);
    // With no run yet, the refusal is its own: error(2), NotRunning, and run() stays 0.
    QTest::newRow("refusal of its start")
        << QStringList() << QStringList{"started:0,2,dns"} << notRunning << "error:2" << qint64(0);
    // Run fields that are not whole numbers, such as "5x" or an empty one, are ignored, and so is
    // a negative number.
    QTest::newRow("run field not a number")
        << QStringList() << QStringList{"started:5,0,dns", "finished:5x,0,dns", "finished:,0,dns"}
        << running << "started" << qint64(5);
    QTest::newRow("negative run") << QStringList()
                                  << QStringList{"started:5,0,dns", "finished:-5,0,dns"} << running
                                  << "started" << qint64(5);
    // A finished line with no run field at all is taken as the end of the current run, with code
    // 0.
    QTest::newRow("line without run number")
        << QStringList() << QStringList{"started:5,0,dns", "finished:dns"} << notRunning
        << "started,finished:0" << qint64(5);
}

// The service numbers its runs: a process takes only the lines of the run its own start
// led to, never the end of an earlier run of its tag (one that another object, gone since,
// started perhaps).
void TestServiceProcess::onlyLinesOfItsOwnRun()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, finalState);
    QFETCH(QString, signalNames);
    QFETCH(qint64, run);

    // The controller is disabled and every line is emitted by hand; the inner block destroys
    // "earlier" before the process under test exists, so only the run numbers seen before the
    // start link the two.
    ServiceController controller(false);
    {
        ServiceProcess earlier(QStringLiteral("dns"));
        for (const QString &line : qAsConst(before))
            emit controller.processOutput(line);
    }
    ServiceProcess process(QStringLiteral("dns"));
    QSignalSpy started(&process, &ServiceProcess::started);
    QSignalSpy error(&process, &ServiceProcess::error);
    QSignalSpy finished(&process, &ServiceProcess::finished);
    // The path is never executed: with a disabled controller, start() only moves the state to
    // Starting.
    process.start(QStringList{QStringLiteral("/opt/app/dns"), QStringLiteral("reset")});
    QCOMPARE(process.state(), ServiceProcess::Starting);
    for (const QString &line : qAsConst(after))
        emit controller.processOutput(line);

    QCOMPARE(int(process.state()), finalState);
    QCOMPARE(process.run(), run);
    QStringList emitted;
    if (!started.isEmpty())
        emitted << QStringLiteral("started");
    for (const auto &arguments : qAsConst(error))
        emitted << QStringLiteral("error:%1").arg(arguments.at(0).toInt());
    for (const auto &arguments : qAsConst(finished))
        emitted << QStringLiteral("finished:%1").arg(arguments.at(0).toInt());
    QCOMPARE(emitted.join(','), signalNames);
}

// The service command puts each word in double quotes, as dnsCommand() in the controller tests
// shows, so a word that holds one is refused before it reaches the controller: nothing is buffered
// and the state stays NotRunning.
void TestServiceProcess::refusesArgumentWithQuote()
{
    // An enabled controller that cannot connect logs every command it buffers.
    qputenv("VARNEL_SERVICE_PORT", QByteArray::number(VpnServiceHarness::freePort()));
    LogCapture log;
    ServiceController controller(true);
    ServiceProcess process(QStringLiteral("dns"));
    process.start(QStringList{QStringLiteral("/opt/app/dns"), QStringLiteral("re\"set")});
    QCOMPARE(process.state(), ServiceProcess::NotRunning);
    QVERIFY(!log.containsText("data will be buffered"));
    QVERIFY(log.containsText("dns: Refused to start: an argument holds a double quote"));

    // The same start without the quote is accepted; it goes into the buffer and is logged without
    // the program's folder.
    process.start(QStringList{QStringLiteral("/opt/app/dns"), QStringLiteral("reset")});
    QCOMPARE(process.state(), ServiceProcess::Starting);
    QVERIFY(log.containsText("data will be buffered: start: dns reset"));
    qunsetenv("VARNEL_SERVICE_PORT");
}

// Each test calls this before it builds its controller, since the controller takes its port from
// VARNEL_SERVICE_PORT.
void TestServiceProcess::startService(VpnServiceHarness &service)
{
    QVERIFY(service.start());
    qputenv("VARNEL_SERVICE_PORT", QByteArray::number(service.port()));
}

void TestServiceProcess::startsRealProgram()
{
    VpnServiceHarness service;
    // The script sleeps 0.3 s before exiting with 5, so the started and finished lines arrive
    // apart and Running can be seen between them.
    QVERIFY(service.writeProgram(QStringLiteral("dns"), "#!/bin/sh\nsleep 0.3\nexit 5\n"));
    startService(service);
    ServiceController controller(true);
    ServiceProcess process(QStringLiteral("dns"));
    QSignalSpy started(&process, &ServiceProcess::started);
    QSignalSpy finished(&process, &ServiceProcess::finished);
    process.start(QStringList{service.programPath("dns"), QStringLiteral("reset")});
    QCOMPARE(process.state(), ServiceProcess::Starting);
    QVERIFY(started.wait(5000));
    QCOMPARE(process.state(), ServiceProcess::Running);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toInt(), 5);
    QCOMPARE(process.state(), ServiceProcess::NotRunning);
    qunsetenv("VARNEL_SERVICE_PORT");
}

// The script records each argument followed by '|' and copies the file named by its second
// argument; the config lies in a folder whose name holds a blank, so the exact copy shows the path
// arrived as one word.
void TestServiceProcess::argumentsTravelAsWords()
{
    VpnServiceHarness service;
    const QString folder = service.baseDir() + QStringLiteral("/with blank");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(service.writeProgram(
        QStringLiteral("openvpn"),
        QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/args'\ncat \"$2\" > '%1/seen'\n")
            .arg(service.baseDir())
            .toUtf8()));
    QFile config(folder + QStringLiteral("/client.ovpn"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("client\ndev tun\nremote 10.0.0.1 1194 udp\n");
    config.close();
    startService(service);
    ServiceController controller(true);
    // The service runs openvpn only for a management port its user listens on.
    QTcpServer management;
    // Port 0 lets the system pick a free port; its number is then passed as the --management
    // argument.
    QVERIFY(management.listen(QHostAddress::LocalHost, 0));
    // VpnProcess is spied through the ServiceProcess signals it inherits.
    VpnProcess process(QStringLiteral("openvpn"));
    QSignalSpy finished(&process, &ServiceProcess::finished);
    process.start(QStringList{service.programPath("openvpn"), QStringLiteral("--config"),
                              config.fileName(), QStringLiteral("--management"),
                              QStringLiteral("127.0.0.1"),
                              QString::number(management.serverPort())});
    QVERIFY(finished.wait(5000));
    // Exit status 0 comes from the script's last command, the cat that copied the config.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QFile seen(service.baseDir() + QStringLiteral("/seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    QCOMPARE(seen.readAll(), QByteArray("client\ndev tun\nremote 10.0.0.1 1194 udp\n"));
    qunsetenv("VARNEL_SERVICE_PORT");
}

void TestServiceProcess::startRefusedByService()
{
    VpnServiceHarness service;
    QVERIFY(service.writeProgram(QStringLiteral("killswitch"), "#!/bin/sh\nexit 0\n"));
    startService(service);
    ServiceController controller(true);
    ServiceProcess process(QStringLiteral("killswitch"));
    QSignalSpy error(&process, &ServiceProcess::error);
    QSignalSpy started(&process, &ServiceProcess::started);
    // "not-an-address" sits where toolRunsOneAtATime passes an address, and the last word is
    // empty; the service refuses the command, which shows as error(1) with no started signal and
    // NotRunning.
    process.start(QStringList{service.programPath("killswitch"), QStringLiteral("enable"),
                              QStringLiteral("all"), QStringLiteral("not-an-address"), QString()});
    QVERIFY(error.wait(5000));
    QCOMPARE(error.at(0).at(0).toInt(), 1);
    QCOMPARE(process.state(), ServiceProcess::NotRunning);
    QVERIFY(started.isEmpty());
    qunsetenv("VARNEL_SERVICE_PORT");
}

void TestServiceProcess::killAndStop()
{
    VpnServiceHarness service;
    QVERIFY(
        service.writeProgram(QStringLiteral("wireguard-service"), "#!/bin/sh\nexec sleep 30\n"));
    QFile config(service.configFolder() + QStringLiteral("/wg-varnelvpn.conf"));
    startService(service);
    QVERIFY(config.open(QIODevice::WriteOnly));
    // A complete configuration in the shape the client writes: the service checks it.
    config.write("[Interface]\nPrivateKey = aGBhlL4pj42zrSDnsJAflG9jc32eoMFfiRYcmH9ze47=\n"
                 "Address = 10.9.0.2/32\nDNS = 10.9.0.1\n\n[Peer]\n"
                 "PublicKey = aGBhlL4pj42zrSDnsJAflG9jc32eoMFfiRYcmH9ze47=\n"
                 "AllowedIPs = 0.0.0.0/0\nEndpoint = 10.0.0.1:55888\n");
    config.close();
    ServiceController controller(true);
    VpnProcess process(QStringLiteral("wireguard-service"));
    QSignalSpy started(&process, &ServiceProcess::started);
    QSignalSpy finished(&process, &ServiceProcess::finished);
    const QStringList command{service.programPath("wireguard-service"), QStringLiteral("--add"),
                              config.fileName(), QStringLiteral("--port"), QStringLiteral("57557")};

    process.start(command);
    QVERIFY(started.wait(5000));
    // kill() leaves the state alone; the process stays Running until the service's finished line
    // arrives, here with 128 + 9 = 137.
    process.kill();
    QCOMPARE(process.state(), ServiceProcess::Running);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toInt(), 128 + SIGKILL);
    QCOMPARE(process.state(), ServiceProcess::NotRunning);

    process.start(command);
    QVERIFY(started.wait(5000));
    // stop() ends the run with SIGTERM, as the code 128 + SIGTERM in the second finished signal
    // shows.
    process.stop(QStringLiteral("ignored"));
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(1).at(0).toInt(), 128 + SIGTERM);

    // Killing a program that does not run sends the command; nothing comes back.
    process.kill();
    // Half a second passes without a third finished signal.
    QVERIFY(!finished.wait(500));
    QCOMPARE(finished.count(), 2);
    qunsetenv("VARNEL_SERVICE_PORT");
}

// An "enable" that takes longer than the "disable" given right after it must not be
// overtaken: the tool's second command waits for the end of the first run.
void TestServiceProcess::toolRunsOneAtATime()
{
    VpnServiceHarness service;
    const QString trace = service.baseDir() + QStringLiteral("/trace");
    // The script appends "begin X" and "end X" for its first argument to a trace file and sleeps
    // 0.4 s only for "enable", so without ordering "begin disable" would fall between the two
    // enable lines.
    QVERIFY(service.writeProgram(
        QStringLiteral("killswitch"),
        QStringLiteral("#!/bin/sh\necho \"begin $1\" >> '%1'\n[ \"$1\" = enable ] && sleep "
                       "0.4\necho \"end $1\" >> '%1'\n")
            .arg(trace)
            .toUtf8()));
    startService(service);
    ServiceController controller(true);
    ServiceProcess process(QStringLiteral("killswitch"));
    QSignalSpy finished(&process, &ServiceProcess::finished);
    // Both starts go out back to back on the same object while the first is still Starting; the
    // empty QString is the last word of the enable command.
    process.start(QStringList{service.programPath("killswitch"), QStringLiteral("enable"),
                              QStringLiteral("all"), QStringLiteral("10.0.0.1"), QString()});
    process.start(QStringList{service.programPath("killswitch"), QStringLiteral("disable"),
                              QStringLiteral("all")});
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    QFile file(trace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("begin enable\nend enable\nbegin disable\nend disable\n"));
    QCOMPARE(process.state(), ServiceProcess::NotRunning);
    qunsetenv("VARNEL_SERVICE_PORT");
}

// A tunnel program asked to end takes a while; the client that asked goes, and a new one
// starts the program again meanwhile. The first run's end must not be taken for the end
// of the second: the second program runs on, and its own end is reported when it comes.
void TestServiceProcess::earlierRunsEndIsNotTaken()
{
    VpnServiceHarness service;
    // The first run ends a second after it was asked to; the second runs until it is.
    const QString firstRan = service.baseDir() + QStringLiteral("/first");
    // On its first run the script creates the marker file, ignores TERM, sleeps one second and
    // exits 0; every later run execs a 30 s sleep that TERM does end.
    QVERIFY(service.writeProgram(
        QStringLiteral("wireguard-service"),
        QStringLiteral("#!/bin/sh\nif [ ! -e '%1' ]; then\n    trap '' TERM\n    : > '%1'\n"
                       "    sleep 1\n    exit 0\nfi\nexec sleep 30\n")
            .arg(firstRan)
            .toUtf8()));
    QFile config(service.configFolder() + QStringLiteral("/wg-varnelvpn.conf"));
    startService(service);
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[Interface]\nPrivateKey = aGBhlL4pj42zrSDnsJAflG9jc32eoMFfiRYcmH9ze47=\n"
                 "Address = 10.9.0.2/32\nDNS = 10.9.0.1\n\n[Peer]\n"
                 "PublicKey = aGBhlL4pj42zrSDnsJAflG9jc32eoMFfiRYcmH9ze47=\n"
                 "AllowedIPs = 0.0.0.0/0\nEndpoint = 10.0.0.1:55888\n");
    config.close();
    ServiceController controller(true);
    // The controller's spy sees every status line, including those of the first process after that
    // object is gone.
    QSignalSpy lines(&controller, &ServiceController::processOutput);
    const QStringList command{service.programPath("wireguard-service"), QStringLiteral("--add"),
                              config.fileName(), QStringLiteral("--port"), QStringLiteral("57557")};

    auto first = std::make_unique<VpnProcess>(QStringLiteral("wireguard-service"));
    QSignalSpy firstStarted(first.get(), &ServiceProcess::started);
    first->start(command);
    QVERIFY(firstStarted.wait(5000));
    // Once the marker exists, the trap is in place, so the TERM from stop() is ignored and the
    // first run ends about a second later with code 0.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(firstRan), 5000); // it holds out against SIGTERM
    const qint64 firstRun = first->run();
    QVERIFY(firstRun > 0);
    // The first object is destroyed right after its stop request, while its program still runs.
    first->stop(QString());
    first.reset();

    VpnProcess second(QStringLiteral("wireguard-service"));
    QSignalSpy started(&second, &ServiceProcess::started);
    QSignalSpy finished(&second, &ServiceProcess::finished);
    // The second object starts the program while the first run still holds out.
    second.start(command);
    // With firstRun 1, for example, the line searched for is "finished:1,0,wireguard-service".
    const QString firstEnd = QStringLiteral("finished:%1,0,wireguard-service").arg(firstRun);
    const auto firstEnded = [&] {
        for (const QList<QVariant> &line : qAsConst(lines)) {
            if (line.first().toString() == firstEnd)
                return true;
        }
        return false;
    };
    // Only after the first run's end has shown up on the controller is the second object's start
    // checked.
    QTRY_VERIFY_WITH_TIMEOUT(firstEnded(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 5000);
    // The second run has a higher number and took no finished signal from the first run's end, so
    // it still runs.
    QVERIFY(second.run() > firstRun);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(second.state(), ServiceProcess::Running);

    // Its own end is taken.
    second.stop(QString());
    // The second run's own end, caused by SIGTERM, is taken and leaves the process NotRunning.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toInt(), 128 + SIGTERM);
    QCOMPARE(second.state(), ServiceProcess::NotRunning);
    qunsetenv("VARNEL_SERVICE_PORT");
}

QTEST_GUILESS_MAIN(TestServiceProcess)
#include "tst_ServiceProcess.moc"
