// The DNS proxy watch: one growing file followed line by line, the repeat window for
// refused names, and the controller with generated log files and a stand-in proxy
// process at the expected path.
#include "PrivateMounts.h"
#include "TestSupport.h"
#include "protection/DnsProxyConfiguration.h"
#include "protection/DnsProxyController.h"
#include "protection/DnsProxyProcess.h"
#include "protection/DnsProxyWatcher.h"
#include "protection/FileWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one blocked-names log line: bracketed time, then tab-separated client, name and wildcard;
// the name reported in these tests is always the third field.
QString blockedLine(const QDateTime &time, const QString &name)
{
    return QStringLiteral("[%1]\t10.0.0.2\t%2\t*.%2\n")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), name);
}

// Append mode creates the file on first use and adds to it afterwards; a failing QVERIFY only
// returns from this helper, not from the calling test.
void append(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(text.toUtf8());
}

// Lets the test take one turn of reading itself, as a timer tick or a change notice does.
class SteppedWatcher : public FileWatcher
{
public:
    using FileWatcher::readLines;
};

// Replaces the clock with the settable now field, so the repeat window can be checked in seconds
// of fake time without waiting.
class ClockedWatcher : public DnsProxyWatcher
{
public:
    QDateTime now;

protected:
    // Every time check of the watcher reads the field set by the test.
    QDateTime currentDateTime() const override { return now; }
};

} // namespace

class tst_DnsProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paths();
    void rawModePassesLinesOnce();
    void parsingModeReportsNewNamesOnly();
    void partialLineWaitsForItsEnd();
    void truncatedFileIsReadAgain();
    void largeLogIsReadInPieces();
    void overlongLineIsSkipped();
    void missingFileLeavesFollowerIdle();
    void repeatWindow();
    void controllerWithoutProxy();
    void controllerWatchesRunningProxy();

private:
    QTemporaryDir m_dir;
    // True only when a private mount over /var/log worked; the controller test writes its log
    // files there only in that case.
    bool m_scratchLog = false;
};

void tst_DnsProxy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_scratchLog = PrivateMounts::mountScratchVarLog();
}

void tst_DnsProxy::paths()
{
    QCOMPARE(DnsProxyConfiguration::dnsProxyDirName(), QStringLiteral("dnsproxy"));
    QCOMPARE(DnsProxyConfiguration::dnsProxyDirPath(),
             QStringLiteral("/var/log/Varnel VPN/dnsproxy"));
    QCOMPARE(DnsProxyConfiguration::logFileName(),
             QStringLiteral("/var/log/Varnel VPN/dnsproxy/dnscrypt-proxy.log"));
    QCOMPARE(DnsProxyConfiguration::blockedNamesLogFileName(),
             QStringLiteral("/var/log/Varnel VPN/dnsproxy/blocked-names.log"));
    QCOMPARE(DnsProxyProcess::execPath(), QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/dnscrypt-proxy/bin/dnscrypt-proxy"));
}

void tst_DnsProxy::rawModePassesLinesOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("raw.log"));
    // Three lines already exist before watching starts; the test expects only one "first" from
    // them in total, and no signal for the blank line.
    append(path, QStringLiteral("first\n\nfirst\n"));
    FileWatcher watcher;
    QSignalSpy spy(&watcher, &FileWatcher::lineReaded);
    // The second argument is false here and true in the tests that parse blocked-name lines.
    watcher.setFile(path, false, false);
    QVERIFY(watcher.isOpen());
    append(path, QStringLiteral("second\nthird\r\n"));
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("first"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("second"));
    // "third" arrives without the carriage return that ended its line.
    QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("third"));
}

void tst_DnsProxy::parsingModeReportsNewNamesOnly()
{
    const QString path = m_dir.filePath(QStringLiteral("blocked.log"));
    const QDateTime now = QDateTime::currentDateTime();
    // An hour-old entry present before watching begins; it is never reported.
    append(path, blockedLine(now.addSecs(-3600), QStringLiteral("old.example")));
    FileWatcher watcher;
    QSignalSpy spy(&watcher, &FileWatcher::lineReaded);
    watcher.setFile(path, true, false);

    // Both malformed lines are logged as critical and dropped; ignoreMessage also requires each
    // message to appear.
    QTest::ignoreMessage(QtCriticalMsg, "FileWatcher: Can't process line (garbage)");
    QTest::ignoreMessage(QtCriticalMsg,
                         "FileWatcher: Can't process line ([no time]\ta\tb.example\tc)");
    const QString same = blockedLine(now, QStringLiteral("ads.example"));
    // Of the three ads.example lines only two are reported, and the minute-old stale.example and
    // both malformed lines none, so exactly ads, ads, track arrive.
    append(path, same + same + QStringLiteral("garbage\n") +
                     QStringLiteral("[no time]\ta\tb.example\tc\n") +
                     blockedLine(now.addSecs(1), QStringLiteral("ads.example")) +
                     blockedLine(now.addSecs(-60), QStringLiteral("stale.example")) +
                     blockedLine(now.addSecs(2), QStringLiteral("track.example")));
    QTRY_COMPARE(spy.count(), 3);
    // A wait past a second shows no late report follows the first three.
    QTest::qWait(1200);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("ads.example"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("ads.example"));
    QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("track.example"));
}

void tst_DnsProxy::partialLineWaitsForItsEnd()
{
    const QString path = m_dir.filePath(QStringLiteral("partial.log"));
    append(path, QString());
    FileWatcher watcher;
    QSignalSpy spy(&watcher, &FileWatcher::lineReaded);
    watcher.setFile(path, true, false);
    const QString line = blockedLine(QDateTime::currentDateTime(), QStringLiteral("split.example"));
    // Writes the first 25 characters with no line end.
    append(path, line.left(25));
    QTest::qWait(1300);
    // 1.3 s pass without a signal: a tail with no line end is held back, not reported in pieces.
    QCOMPARE(spy.count(), 0);
    append(path, line.mid(25));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("split.example"));
}

void tst_DnsProxy::truncatedFileIsReadAgain()
{
    const QString path = m_dir.filePath(QStringLiteral("rotated.log"));
    append(path, QStringLiteral("a rather long first line\n"));
    FileWatcher watcher;
    QSignalSpy spy(&watcher, &FileWatcher::lineReaded);
    watcher.setFile(path, false, false);
    QTRY_COMPARE(spy.count(), 1);
    QFile file(path);
    // The rewritten file is shorter than the 25 bytes already read, so the watcher must notice the
    // shrink and read from the start again.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("new\n");
    file.close();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("new"));
}

// A log of 16 MiB met at the start: one turn reads a bounded piece, the rest follows in
// later turns of the event loop with other events served in between, every line once and
// in order.
void tst_DnsProxy::largeLogIsReadInPieces()
{
    const int total = 200000;
    const qint64 onePieceAtMost = 1024 * 1024;
    auto lineText = [](int i) {
        return QStringLiteral("[NOTICE] line %1 ").arg(i, 6, 10, QLatin1Char('0')) +
               QString(60, QLatin1Char('x'));
    };
    const QString path = m_dir.filePath(QStringLiteral("large.log"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray block;
        for (int i = 0; i < total; ++i) {
            block += lineText(i).toUtf8() + '\n';
            // Writes in blocks just over 1 MiB; the comparison fails the test on a short write.
            if (block.size() > 1024 * 1024 || i == total - 1) {
                QCOMPARE(file.write(block), qint64(block.size()));
                block.clear();
            }
        }
    }
    // 82 bytes per line, used to turn a line count into bytes read.
    const qint64 lineSize = lineText(0).size() + 1;

    SteppedWatcher watcher;
    int received = 0;
    int outOfOrder = -1;
    connect(&watcher, &FileWatcher::lineReaded, this, [&](const QString &line) {
        // Records the first index whose text differs from the expected one; after the generated
        // lines the only expected line is "after".
        if (outOfOrder < 0 && line != (received < total ? lineText(received) : "after"))
            outOfOrder = received;
        ++received;
    });
    watcher.setFile(path, false, false);
    // setFile does not read at once: the first lines come only from a turn of reading.
    QCOMPARE(received, 0);

    watcher.readLines();
    QVERIFY(received > 0);
    // At most 1 MiB per turn means at most 12787 lines of 82 bytes.
    QVERIFY2(received * lineSize <= onePieceAtMost,
             qPrintable(QStringLiteral("%1 lines in one turn").arg(received)));

    int receivedAtOtherEvent = -1;
    // Queued after the first piece; it runs only if the watcher gives the event loop back between
    // pieces, so it sees a count above zero and below total.
    QTimer::singleShot(0, this, [&] { receivedAtOtherEvent = received; });
    // The generous timeout covers reading the whole 16 MB in pieces on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(received, total, 120000);
    QVERIFY(receivedAtOtherEvent > 0);
    QVERIFY(receivedAtOtherEvent < total);
    QCOMPARE(outOfOrder, -1);

    append(path, QStringLiteral("after\n"));
    // After the backlog the watcher still follows new appends.
    QTRY_COMPARE(received, total + 1);
    QCOMPARE(outOfOrder, -1);
}

// A line without an end for longer than the bound is dropped, not kept growing; the
// lines around it still arrive.
void tst_DnsProxy::overlongLineIsSkipped()
{
    const QByteArray warning = "FileWatcher: A line longer than 65536 bytes skipped";
    const QString path = m_dir.filePath(QStringLiteral("overlong.log"));
    // The 300 KiB middle line is far over the 65536-byte bound.
    append(path, QStringLiteral("before\n") + QString(300 * 1024, QLatin1Char('x')) +
                     QStringLiteral("\nafter\n"));
    FileWatcher watcher;
    QSignalSpy spy(&watcher, &FileWatcher::lineReaded);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    watcher.setFile(path, false, false);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("before"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("after"));

    // Its end written later, and a long line that fits in one read.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    // 200 KiB with no line end; the "y\n" in the next append ends it, and that skipped line is the
    // first expected warning.
    append(path, QString(200 * 1024, QLatin1Char('y')));
    // The 70 KiB line (71680 bytes) also passes the bound and gives the second warning, although
    // it arrives whole in one append.
    append(path, QStringLiteral("y\n") + QString(70 * 1024, QLatin1Char('z')) +
                     QStringLiteral("\nlast\n"));
    QTRY_COMPARE(spy.count(), 3);
    // Of all the appended text only "last" arrives.
    QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("last"));
}

void tst_DnsProxy::missingFileLeavesFollowerIdle()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.log"));
    FileWatcher watcher;
    QTest::ignoreMessage(
        QtCriticalMsg, qPrintable(QStringLiteral("FileWatcher: Can't open file '%1'!").arg(path)));
    watcher.setFile(path, true, false);
    // A missing file is logged as critical and leaves the watcher unopened, with nothing to
    // follow.
    QVERIFY(!watcher.isOpen());
}

void tst_DnsProxy::repeatWindow()
{
    // Seen at 0 s, 5 s and 12 s: one report; at 23 s (11 s after the last): a second one.
    ClockedWatcher watcher;
    const QDateTime start = QDateTime::currentDateTime();
    // Each sighting restarts the window: 12 s is 12 s after the first sighting but only 7 s after
    // the one at 5 s, so it is still suppressed.
    const QList<QPair<int, bool>> sightings = {{0, true}, {5, false}, {12, false}, {23, true}};
    for (const auto &sighting : sightings) {
        watcher.now = start.addSecs(sighting.first);
        QCOMPARE(watcher.isNewRecordInHash(QStringLiteral("ads.example")), sighting.second);
    }
    watcher.now = start.addSecs(23);
    // Another name at the same moment is tracked separately and is new.
    QVERIFY(watcher.isNewRecordInHash(QStringLiteral("other.example")));
}

void tst_DnsProxy::controllerWithoutProxy()
{
    DnsProxyController controller;
    QSignalSpy running(&controller, &DnsProxyController::isRunningChanged);
    QTest::ignoreMessage(QtInfoMsg, "DnsProxyController: Running: false");
    controller.start();
    // With no proxy process found, start reports not running and emits no change signal.
    QVERIFY(!controller.isRunning());
    controller.stop();
    QCOMPARE(running.count(), 0);
}

void tst_DnsProxy::controllerWatchesRunningProxy()
{
    if (!m_scratchLog) {
        VARNEL_REQUIRE_ROOT();
        // Ends skipped rather than writing into the machine's real log folder.
        QSKIP("no private mount namespace for the proxy's log folder");
    }
    // Log files where the proxy writes them, in this test's own /var/log.
    QVERIFY(QDir().mkpath(DnsProxyConfiguration::dnsProxyDirPath()));
    append(DnsProxyConfiguration::logFileName(), QStringLiteral("[NOTICE] Starting\n"));
    // Already in the log before the controller starts and 5 s old; it is never among the reported
    // threats.
    append(DnsProxyConfiguration::blockedNamesLogFileName(),
           blockedLine(QDateTime::currentDateTime().addSecs(-5), QStringLiteral("before.example")));

    // A stand-in proxy: any long-running program at the expected path.
    const QString exec = DnsProxyProcess::execPath();
    QVERIFY(QDir().mkpath(QFileInfo(exec).absolutePath()));
    QFile::remove(exec);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), exec));
    QProcess proxy;
    proxy.start(exec, {QStringLiteral("60")});
    QVERIFY(proxy.waitForStarted());
    QVERIFY(DnsProxyProcess::isRunning());

    DnsProxyController controller;
    QSignalSpy running(&controller, &DnsProxyController::isRunningChanged);
    QSignalSpy threats(&controller, &DnsProxyController::newThreatDetected);
    controller.start();
    QVERIFY(controller.isRunning());
    // Start finds the running process and emits one change with true.
    QCOMPARE(running.count(), 1);
    QCOMPARE(running.at(0).at(0).toBool(), true);

    // Only the "is Ready" line is logged; the following "other" line is not.
    QTest::ignoreMessage(QtInfoMsg, "DnsProxyController: [NOTICE] dnscrypt-proxy is Ready");
    append(DnsProxyConfiguration::logFileName(),
           QStringLiteral("[NOTICE] dnscrypt-proxy is Ready\n[NOTICE] other\n"));
    const QDateTime now = QDateTime::currentDateTime();
    append(DnsProxyConfiguration::blockedNamesLogFileName(),
           blockedLine(now, QStringLiteral("ads.example")) +
               blockedLine(now.addSecs(1), QStringLiteral("ads.example")) +
               blockedLine(now.addSecs(1), QStringLiteral("track.example")));
    // The second ads.example, one second after the first, falls inside the repeat window, so only
    // two threats arrive.
    QTRY_COMPARE(threats.count(), 2);
    QCOMPARE(threats.at(0).at(0).toString(), QStringLiteral("ads.example"));
    QCOMPARE(threats.at(1).at(0).toString(), QStringLiteral("track.example"));

    controller.stop();
    QVERIFY(!controller.isRunning());
    // Stop emits a second change, with false.
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.at(1).at(0).toBool(), false);

    proxy.kill();
    proxy.waitForFinished();
    QVERIFY(!DnsProxyProcess::isRunning());
}

VARNEL_PRIVATE_MOUNTS_MAIN(tst_DnsProxy)
#include "tst_DnsProxy.moc"
