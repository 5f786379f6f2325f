// The record of a wireguard-service run is undone only when that run has ended: a run
// that still lives undoes its own work, while a killed one (gone, or a zombie that the
// machine's first process never reaps) leaves its work to whoever comes next. A record
// file reads back as written; one this class would not have written is refused whole.
#include "common/WireGuardRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Each test pairs a data function, which fills the rows, with a test function that QtTest runs
// once per row and that fetches that row's columns.
class TestWireGuardRecord : public QObject
{
    Q_OBJECT

private slots:
    void cleanUpFollowsTheRun_data();
    void cleanUpFollowsTheRun();
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void refusesForeignRecords_data();
    void refusesForeignRecords();
};

namespace {

// Sets which state startRun leaves the child in. Living blocks in pause() until it is killed.
// Zombie and Gone both exit at once and differ only in whether the test reaps the child before the
// record is cleaned up.
enum class Run
{
    Living,
    Zombie,
    Gone
};

// A child process under the run's short name, living or already ended (not reaped).
pid_t startRun(Run run)
{
    // The child (pid 0) takes the run's name before it either pauses or exits, so both a living
    // and an ended child carry that name. The parent gets the child's number, or -1 when fork
    // fails, which the caller checks.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_NAME, "wireguard-service", 0, 0, 0);
        // Only a Living child waits. _exit ends the child without running the atexit handlers or
        // stdio flushing it inherited from the parent through fork.
        if (run == Run::Living)
            ::pause();
        ::_exit(0);
    }
    return pid;
}

} // namespace

// Each row pairs a run state with whether cleanUp should remove the record; only the row with a
// living run keeps it.
void TestWireGuardRecord::cleanUpFollowsTheRun_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<bool>("undone");
    QTest::newRow("the run still lives") << int(Run::Living) << false;
    QTest::newRow("the run is a zombie nobody reaped") << int(Run::Zombie) << true;
    QTest::newRow("the run is gone") << int(Run::Gone) << true;
}

void TestWireGuardRecord::cleanUpFollowsTheRun()
{
    QFETCH(int, run);
    QFETCH(bool, undone);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("wireguard.dat"));
    const pid_t pid = startRun(Run(run));
    QVERIFY(pid > 0);
    // waitid with WNOWAIT waits for the exit but leaves the child unreaped, so it stays a zombie
    // until the waitpid after cleanUp. A Gone child is reaped here, so its number no longer names
    // it.
    if (Run(run) == Run::Zombie) {
        // Ended, but not reaped until the end of the test.
        siginfo_t info{};
        QVERIFY(::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) == 0);
    } else if (Run(run) == Run::Gone) {
        QCOMPARE(::waitpid(pid, nullptr, 0), pid);
    } else {
        // Living: once it carries the run's name.
        const auto name = [pid] {
            // /proc/<pid>/comm holds the name set by PR_SET_NAME, cut to 15 bytes:
            // "wireguard-service" (17 characters) reads back as "wireguard-servi".
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
        };
        // Polled, because right after fork the child may not yet have run its prctl and still
        // carries the test's own name.
        QTRY_COMPARE(name(), QByteArray("wireguard-servi"));
    }

    // The record names the child as the run, with a made-up interface name, and is saved into the
    // temporary folder before cleanUp reads it back from there.
    WireGuardRecord record(path);
    record.start(pid, QStringLiteral("vrecordtest0"));
    QString error;
    QVERIFY2(record.save(&error), qPrintable(error));

    QStringList messages;
    WireGuardRecord::cleanUp(path, &messages);
    // Read before the children are ended, so the result shows only what cleanUp did.
    const bool stillThere = QFile::exists(path);
    // Living and zombie children are still this process's to end and reap. A Gone child was
    // already reaped and its number may have passed to another process, so it is not signalled.
    if (Run(run) != Run::Gone) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // Example: in the zombie row undone is true, so the file must be gone and a message must say a
    // killed run's work is being undone.
    QCOMPARE(!stillThere, undone);
    QCOMPARE(messages.join(QLatin1Char('\n')).contains(QStringLiteral("undoing what a killed run")),
             undone);
}

void TestWireGuardRecord::readsBackWhatItWrote_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("interfaceName");
    // Each route is a single string holding the arguments of an ip command that deletes it, joined
    // by newlines, as in the host route below.
    QTest::addColumn<QStringList>("routes");
    QTest::addColumn<bool>("dns");
    const QString hostRoute =
        QStringLiteral("-4\nroute\ndel\n198.51.100.7/32\nvia\n10.0.0.1\ndev\neth0");
    QTest::newRow("wireguard-service")
        << "wireguard-service"
        << "varnelwg0"
        << QStringList{QStringLiteral("-4\nroute\ndel\n0.0.0.0/1\ndev\nvarnelwg0"), hostRoute}
        << true;
    QTest::newRow("openvpn: host routes, no interface") << "openvpn"
                                                        << "" << QStringList{hostRoute} << false;
}

void TestWireGuardRecord::readsBackWhatItWrote()
{
    QFETCH(QString, program);
    QFETCH(QString, interfaceName);
    QFETCH(QStringList, routes);
    QFETCH(bool, dns);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.dat"));
    WireGuardRecord record(path);
    // The numbers 4242 and 4243 are never looked up as processes: save and parse only write and
    // read them, so the round trip holds whether or not such processes exist.
    record.start(4242, interfaceName, program);
    record.setWireGuardGo(4243);
    for (const QString &route : qAsConst(routes))
        record.addRoute(route);
    record.setDnsSwitched(dns);
    QString error;
    QVERIFY2(record.save(&error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    WireGuardRecord read(path);
    QVERIFY2(read.parse(file.readAll(), &error), qPrintable(error));
    // Passes only if the record that parse rebuilt compares equal to the saved one under the
    // class's own operator==.
    QVERIFY(read == record);
}

void TestWireGuardRecord::refusesForeignRecords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    // Each row holds raw file text and whether parse accepts it. The accepted rows show that
    // program may be absent, and that openvpn, unlike the row with no program, may have an empty
    // interface.
    QTest::newRow("a record as written")
        << QByteArray(R"({"pid":4242,"interface":"varnelwg0","wireguardGo":0,"dns":true})") << true;
    QTest::newRow("no JSON") << QByteArray("pid=4242") << false;
    QTest::newRow("an array") << QByteArray(R"([{"pid":4242,"interface":"varnelwg0"}])") << false;
    // Before, a number beyond the process numbers was cast as it was (undefined; in
    // practice some other number, possibly a living process's).
    QTest::newRow("process number beyond int")
        << QByteArray(R"({"pid":711111111111111111111111111111111111111,"interface":"varnelwg0"})")
        << false;
    QTest::newRow("process number beyond the kernel's")
        << QByteArray(R"({"pid":4194305,"interface":"varnelwg0"})") << false;
    // A process number must be a whole JSON number that is not negative and within range; text,
    // fractions, negatives and out-of-range values are each refused, and so is a negative
    // wireguardGo.
    QTest::newRow("negative process number")
        << QByteArray(R"({"pid":-1,"interface":"varnelwg0"})") << false;
    QTest::newRow("fractional process number")
        << QByteArray(R"({"pid":42.5,"interface":"varnelwg0"})") << false;
    QTest::newRow("process number as text")
        << QByteArray(R"({"pid":"42","interface":"varnelwg0"})") << false;
    QTest::newRow("negative wireguard-go")
        << QByteArray(R"({"pid":42,"interface":"varnelwg0","wireguardGo":-42})") << false;
    QTest::newRow("wireguard-service without an interface")
        << QByteArray(R"({"pid":42,"interface":""})") << false;
    // An interface name may not contain a slash, as "../x" shows, and a program name may not
    // contain blanks.
    QTest::newRow("interface with a slash")
        << QByteArray(R"({"pid":42,"program":"openvpn","interface":"../x"})") << false;
    QTest::newRow("program with blanks")
        << QByteArray(R"({"pid":42,"program":"open vpn","interface":""})") << false;
    QTest::newRow("openvpn without an interface")
        << QByteArray(R"({"pid":42,"program":"openvpn","interface":""})") << true;
}

void TestWireGuardRecord::refusesForeignRecords()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);

    // The path does not exist. parse works only on the text it is handed, so that file is never
    // opened here.
    WireGuardRecord record(QStringLiteral("/nonexistent/run.dat"));
    QString error;
    QCOMPARE(record.parse(text, &error), accepted);
    // The error text is filled exactly when parse refuses and stays empty when it accepts.
    QCOMPARE(error.isEmpty(), accepted);
    if (accepted)
        return;
    // A refused record is removed without anything undone.
    QTemporaryDir folder;
    // The refused text is written as a record file so that cleanUp meets it on disk: cleanUp must
    // return false, delete the file and report nothing as undone.
    const QString path = folder.filePath(QStringLiteral("run.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QStringList messages;
    QVERIFY(!WireGuardRecord::cleanUp(path, &messages));
    QVERIFY(!QFile::exists(path));
    QVERIFY2(!messages.join(QLatin1Char('\n')).contains(QStringLiteral("undoing")),
             qPrintable(messages.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestWireGuardRecord)
#include "tst_WireGuardRecord.moc"
