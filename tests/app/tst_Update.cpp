// The updater against a small fake maintenance tool that prints prepared answers.
#include "app/Update.h"

#include <QTemporaryDir>
#include <QtTest>

class TestUpdate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The fake tool lives in the temporary folder, so the updater is always given this explicit
    // path instead of its default one.
    QString tool() const { return m_dir.filePath(QStringLiteral("maintenancetool")); }

    // Replaces the whole answer file, so the previous row's answer never leaks into the next run.
    void writeAnswer(const QByteArray &answer)
    {
        QFile file(m_dir.filePath(QStringLiteral("answer.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(answer);
    }

    // Runs one check and waits until the tool has ended and its answer was handled.
    void runCheck(Update &update)
    {
        // check() starts the tool as a QProcess child of the updater. The test finds it through
        // findChild and cannot get it any other way.
        update.check();
        QProcess *process = update.findChild<QProcess *>();
        QVERIFY(process);
        // Polls for up to 10 seconds, because the tool runs asynchronously after check() returns.
        QTRY_COMPARE_WITH_TIMEOUT(process->state(), QProcess::NotRunning, 10000);
        // Handles events still queued after the process ended, so the updater has processed the
        // output before the test looks for signals.
        QCoreApplication::processEvents();
    }

private slots:
    // Writes the fake tool once for the whole test case and makes it executable for the owner
    // only.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile script(tool());
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Records its arguments; "--checkupdates" prints the prepared answer (stdout and
        // stderr), an answer of "crash" kills the tool.
        script.write("#!/bin/sh\n"
                     "dir=$(dirname \"$0\")\n"
                     "echo \"$@\" >> \"$dir/args.txt\"\n"
                     "if grep -q '^crash$' \"$dir/answer.txt\"; then kill -9 $$; fi\n"
                     "if grep -q '^hang$' \"$dir/answer.txt\"; then exec sleep 30; fi\n"
                     "head -c 20 \"$dir/answer.txt\" >&2\n"
                     "tail -c +21 \"$dir/answer.txt\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Each test starts without args.txt, so a test that checks the file sees only its own call, or
    // sees that no call was made.
    void init() { QFile::remove(m_dir.filePath(QStringLiteral("args.txt"))); }

    // Each row lists the tool's answer, whether newVersionIsAvailable must fire, the version it
    // carries, and the start of the expected log line, where one is expected.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("emits");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("log");

        QTest::newRow("no updates")
            << QByteArray("[0] checking\nThere are currently no updates available\n") << false
            << QString() << QString();
        QTest::newRow("no sources")
            << QByteArray("Cannot retrieve remote tree No package sources set for this "
                          "application..\n")
            << false << QString() << QStringLiteral("Update: Cannot retrieve remote tree");
        // Only the first matching update entry counts: of the two entries here, 2.1.0 is expected,
        // not 2.2.0.
        QTest::newRow("this product")
            << QByteArray("<updates>\n <update name=\"Varnel VPN\" version=\"2.1.0\" "
                          "size=\"100\"/>\n <update name=\"Varnel VPN\" version=\"2.2.0\"/>\n"
                          "</updates>\n")
            << true << QStringLiteral("2.1.0")
            << QStringLiteral("Update: New version is available for Varnel VPN: 2.1.0");
        // When the XML parses but has no usable entry for this product, the signal still fires,
        // with an empty version.
        QTest::newRow("another product")
            << QByteArray("<updates><update name=\"Other VPN\" version=\"9.0\"/></updates>") << true
            << QString() << QStringLiteral("Update: There are currently no updates available");
        QTest::newRow("empty version")
            << QByteArray("<updates><update name=\"Varnel VPN\" version=\"\"/></updates>") << true
            << QString() << QStringLiteral("Update: There are currently no updates available");
        QTest::newRow("malformed xml")
            << QByteArray("<updates><update name=\"Varnel VPN\" version=\"2.0\"></updates>") << true
            << QString() << QStringLiteral("Update: Failed to parse updates XML: ");
        QTest::newRow("no root element")
            << QByteArray("the tool printed something else entirely") << true << QString()
            << QStringLiteral("Update: The document does not have a root element");
        // The tool is killed before it writes anything, so no signal and no log line are expected.
        QTest::newRow("crash") << QByteArray("crash\n") << false << QString() << QString();
    }

    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, emits);
        QFETCH(QString, version);
        QFETCH(QString, log);
        writeAnswer(answer);
        // The pattern starts with "^" and the text is escaped, so it matches the log line's
        // beginning literally. This lets the parser's own error text after "XML: " vary.
        if (!log.isEmpty())
            QTest::ignoreMessage(
                log.contains("Failed") || log.contains("root element") ? QtWarningMsg : QtInfoMsg,
                QRegularExpression("^" + QRegularExpression::escape(log)));
        // A failed parse is followed by a second info line saying that no updates are available.
        // Both lines have to be expected.
        if (log.contains("Failed") || log.contains("root element"))
            QTest::ignoreMessage(QtInfoMsg, "Update: There are currently no updates available");

        Update update(nullptr, tool());
        QVERIFY(update.enabled());
        QSignalSpy spy(&update, &Update::newVersionIsAvailable);
        runCheck(update);
        if (emits) {
            QTRY_COMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), version);
        } else {
            QTest::qWait(50);
            QCOMPARE(spy.count(), 0);
        }

        QFile args(m_dir.filePath(QStringLiteral("args.txt")));
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The tool has to be started exactly once with the single argument --checkupdates, because
        // echo writes one line for each run.
        QCOMPARE(args.readAll(), QByteArray("--checkupdates\n"));
    }

    void hangingToolIsKilled()
    {
        writeAnswer("hang\n");
        Update update(nullptr, tool());
        // Uses a 300 ms limit, far shorter than the 30-second sleep, so the finished signal within
        // 5 seconds can only come from the updater ending the tool.
        update.setCheckTimeout(300);
        QSignalSpy spy(&update, &Update::newVersionIsAvailable);
        update.check();
        QProcess *process = update.findChild<QProcess *>();
        QVERIFY(process);
        // The overload has to be chosen explicitly, because QProcess::finished is overloaded.
        QSignalSpy finished(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        QVERIFY(finished.wait(5000));
        // CrashExit shows that the process was killed rather than ending on its own.
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }

    void missingToolDisables()
    {
        // The warning is logged in the constructor, so it must be expected before the Update is
        // built.
        QTest::ignoreMessage(QtWarningMsg, "Update: Disabled, 'nothing-here' does not exist");
        Update update(nullptr, m_dir.filePath(QStringLiteral("nothing-here")));
        QVERIFY(!update.enabled());
        update.check();
        // A disabled updater starts no process. The missing args.txt below shows that updateApp
        // did not run any tool either.
        QVERIFY(!update.findChild<QProcess *>());
        update.updateApp();
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("args.txt"))));
    }

    void defaultToolBesideProgram()
    {
        // Without a path, the updater looks for the maintenance tool in the program's own folder.
        Update update;
        QCOMPARE(update.toolPath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/maintenancetool"));
    }

    void setDisabledStopsChecks()
    {
        Update update(nullptr, tool());
        update.setDisabled();
        QVERIFY(!update.enabled());
        update.check();
        QVERIFY(!update.findChild<QProcess *>());
    }

    void updateAppStartsUpdater()
    {
        // With an empty answer, the tool prints nothing and only records its arguments.
        writeAnswer(QByteArray());
        Update update(nullptr, tool());
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression(
                           "^Update: Maintenance tool started in update mode: true, pid: [1-9]"));
        update.updateApp();
        QFile args(m_dir.filePath(QStringLiteral("args.txt")));
        // Waits for the file to fill, because the tool writes args.txt after updateApp has already
        // returned.
        QTRY_VERIFY(args.exists() && args.size() > 0);
        QVERIFY(args.open(QIODevice::ReadOnly));
        // Update mode passes only --updater, not --checkupdates.
        QCOMPARE(args.readAll(), QByteArray("--updater\n"));
    }
};

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_Update.moc"
