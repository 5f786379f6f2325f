// The record of a wireguard-service run is undone only when that run has ended: a run
// that still lives undoes its own work, while a killed one (gone, or a zombie that the
// machine's first process never reaps) leaves its work to whoever comes next.
#include "common/WireGuardRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class TestWireGuardRecord : public QObject
{
    Q_OBJECT

private slots:
    void cleanUpFollowsTheRun_data();
    void cleanUpFollowsTheRun();
};

namespace {

enum class Run
{
    Living,
    Zombie,
    Gone
};

// A child process under the run's short name, living or already ended (not reaped).
pid_t startRun(Run run)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_NAME, "wireguard-service", 0, 0, 0);
        if (run == Run::Living)
            ::pause();
        ::_exit(0);
    }
    return pid;
}

} // namespace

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
    if (Run(run) == Run::Zombie) {
        // Ended, but not reaped until the end of the test.
        siginfo_t info{};
        QVERIFY(::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) == 0);
    } else if (Run(run) == Run::Gone) {
        QCOMPARE(::waitpid(pid, nullptr, 0), pid);
    } else {
        // Living: once it carries the run's name.
        const auto name = [pid] {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
        };
        QTRY_COMPARE(name(), QByteArray("wireguard-servi"));
    }

    WireGuardRecord record(path);
    record.start(pid, QStringLiteral("vrecordtest0"));
    QString error;
    QVERIFY2(record.save(&error), qPrintable(error));

    QStringList messages;
    WireGuardRecord::cleanUp(path, &messages);
    const bool stillThere = QFile::exists(path);
    if (Run(run) != Run::Gone) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    QCOMPARE(!stillThere, undone);
    QCOMPARE(messages.join(QLatin1Char('\n')).contains(QStringLiteral("undoing what a killed run")),
             undone);
}

QTEST_GUILESS_MAIN(TestWireGuardRecord)
#include "tst_WireGuardRecord.moc"
