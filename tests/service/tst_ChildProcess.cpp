/*
 * Drives ChildProcess with real programs under /bin, so it needs a POSIX system. Asynchronous runs
 * are observed through QSignalSpy on processFinished, whose first argument is read as the success
 * flag. Calling executeCommand while a program runs kills that program, which then reports
 * failure. The blocking executeCommandAndWait and the error texts are checked directly.
 */
#include "LogCapture.h"
#include "service/ChildProcess.h"

#include <QSignalSpy>
#include <QtTest>

class TestChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void reportsSuccess_data();
    void reportsSuccess();
    void logsStartFailure();
    void restartKillsRunningProgram();
    void restartsInARowStartTheLastOnly();
    void executeAndWait();
    void errorTexts();
};

void TestChildProcess::reportsSuccess_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("success");
    QTest::newRow("exit 0") << "exit 0" << true;
    QTest::newRow("exit 2") << "exit 2" << false;
    // kill -9 $$ makes the shell kill itself by signal, which must count as failure just like a
    // nonzero exit.
    QTest::newRow("killed") << "kill -9 $$" << false;
}

void TestChildProcess::reportsSuccess()
{
    QFETCH(QString, script);
    QFETCH(bool, success);
    ChildProcess child;
    QSignalSpy finished(&child, &ChildProcess::processFinished);
    child.executeCommand(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    // wait returns false after five seconds without the signal, so the row fails instead of
    // hanging.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toBool(), success);
}

void TestChildProcess::logsStartFailure()
{
    LogCapture log;
    ChildProcess child;
    child.executeCommand(QStringLiteral("/nonexistent/program"), {});
    // The start error arrives through the event loop, so QTRY_VERIFY keeps polling until the text
    // appears or its timeout ends.
    QTRY_VERIFY(log.containsText("ChildProcess: Error occured: failed to start"));
}

void TestChildProcess::restartKillsRunningProgram()
{
    ChildProcess child;
    QSignalSpy finished(&child, &ChildProcess::processFinished);
    child.executeCommand(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    // Gives sleep time to start, so the second call meets a running program.
    QTest::qWait(100);
    child.executeCommand(QStringLiteral("/bin/true"), {});
    QTRY_VERIFY(!finished.isEmpty() && finished.constLast().at(0).toBool());
    // The killed sleep reports first, and as a failure.
    QCOMPARE(finished.constFirst().at(0).toBool(), false);
}

// Restarts while the killed program has not ended yet: none of them waits for it, and only
// the last program asked for runs once it has ended.
void TestChildProcess::restartsInARowStartTheLastOnly()
{
    ChildProcess child;
    QSignalSpy finished(&child, &ChildProcess::processFinished);
    child.executeCommand(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    QTest::qWait(100);
    child.executeCommand(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("exit 3")});
    // The sh run is replaced before it can start; had it run, a third signal would appear.
    child.executeCommand(QStringLiteral("/bin/true"), {});
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(1).at(0).toBool(), true);
    // Waits longer to show that no late third signal arrives.
    QTest::qWait(200);
    QCOMPARE(finished.size(), 2);
}

void TestChildProcess::executeAndWait()
{
    const QStringList lines = ChildProcess::executeCommandAndWait(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf 'a\\n\\nb\\n'")},
        true);
    // With true the output is split at newlines, so the trailing newline yields a final empty
    // string.
    QCOMPARE(lines, (QStringList{"a", "", "b", ""}));
    // With false no output comes back, even though echo prints.
    QVERIFY(ChildProcess::executeCommandAndWait(QStringLiteral("/bin/echo"), {QStringLiteral("x")},
                                                false)
                .isEmpty());
    // Output ends at the first zero byte.
    QCOMPARE(ChildProcess::executeCommandAndWait(
                 QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("printf 'ab\\0cd\\n'")}, true),
             QStringList{"ab"});
}

void TestChildProcess::errorTexts()
{
    // logsStartFailure looks for the FailedToStart text inside its log line.
    QCOMPARE(ChildProcess::errorText(QProcess::FailedToStart), QStringLiteral("failed to start"));
    QCOMPARE(ChildProcess::errorText(QProcess::Crashed), QStringLiteral("crashed"));
    QCOMPARE(ChildProcess::errorText(QProcess::Timedout), QStringLiteral("timed out"));
    QCOMPARE(ChildProcess::errorText(QProcess::ReadError), QStringLiteral("read error"));
    QCOMPARE(ChildProcess::errorText(QProcess::WriteError), QStringLiteral("write error"));
    QCOMPARE(ChildProcess::errorText(QProcess::UnknownError), QStringLiteral("unknown error"));
}

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_ChildProcess.moc"
