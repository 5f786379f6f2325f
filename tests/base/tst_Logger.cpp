/*
 * Tests the process-wide Logger. Qt messages become lines of "date time, tab, level, tab, cleaned
 * text" in a dated *-app.log file under XDG_DATA_HOME's logs folder, and logMessageAdded carries
 * the same line. Filtered messages produce neither a file line nor a signal, and each thread's
 * lines keep their order. fileLines flushes before reading, so lines still queued are counted. The
 * same executable also serves as a child process: when LOGGER_TEST_CHILD is set, main runs
 * childMain instead of the tests, so the parent can inspect the child's file after a normal exit
 * or a SIGKILL. Log-folder rotation and LogListModel's rows and roles are covered too.
 */
#include "app/LogListModel.h"
#include "base/Logger.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <thread>
#include <unistd.h>

namespace {
// The number of lines the child logs in its "exit" and "kill" modes. programEnd expects exactly
// this many in the file.
const int childLines = 2000;
} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

private:
    // What the file holds once every line logged so far is written.
    static QStringList fileLines(const QString &path)
    {
        Logger::instance()->flush();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // Text mode turns CRLF into newlines. SkipEmptyParts drops the empty piece after the final
        // newline. If the file cannot be opened, the result is an empty list.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static void touch(const QDir &dir, const QString &name, const QDateTime &time)
    {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        QVERIFY(file.flush());
        // The modification time is set after the data is flushed, so the write does not replace
        // it. The rotation test relies on these times increasing file by file.
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

private slots:
    void initTestCase()
    {
        // childMain sets the same organization and application names.
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Varnel VPN Logger Test"));
    }

    void lineFormat_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << "Application: Started"
                               << "Application: Started";
        // Newlines, tabs and carriage returns collapse to single spaces, and the ends are trimmed.
        // For example, "first\n  second" becomes "first second".
        QTest::newRow("two lines, second indented") << "Logger: first\n  second"
                                                    << "Logger: first second";
        QTest::newRow("tabs and surrounding blanks") << "  a\t\tb  "
                                                     << "a b";
        QTest::newRow("carriage returns") << "x\r\ny"
                                          << "x y";
    }

    void lineFormat()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);

        Logger *logger = Logger::instance();
        QVERIFY(logger->isInitialized());
        QVERIFY(logger->logDirPath().endsWith(QStringLiteral("/logs")));
        // The log folder lies under XDG_DATA_HOME, so the test environment must set that variable.
        QVERIFY(logger->logDirPath().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));

        QSignalSpy added(logger, &Logger::logMessageAdded);
        qWarning().noquote() << message;
        QCOMPARE(added.count(), 1);

        const QString line = fileLines(logger->logFilePath()).constLast();
        // The signal's argument must be exactly the line written to the file.
        QCOMPARE(added.first().first().toString(), line);
        const QRegularExpression format(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\twarning\\t(.*)$"));
        const QRegularExpressionMatch match = format.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QCOMPARE(match.captured(1), expected);
    }

    void levelsAndHelpers()
    {
        Logger *logger = Logger::instance();
        Logger::qInfoLog(QStringLiteral("VpnCore"), QStringLiteral("hello"));
        QVERIFY(fileLines(logger->logFilePath()).constLast().endsWith("\tinfo\tVpnCore: hello"));
        logger->qmlLog(QStringLiteral("Qml"), QStringLiteral("from qml"));
        QVERIFY(fileLines(logger->logFilePath()).constLast().endsWith("\tinfo\tQml: from qml"));
        qCritical("X: failed");
        QVERIFY(fileLines(logger->logFilePath()).constLast().endsWith("\tcritical\tX: failed"));
        // The text is upper-cased and wrapped in ten '=' signs and a space on each side.
        QCOMPARE(Logger::headerString(QStringLiteral("Connect to vpn")),
                 QStringLiteral("========== CONNECT TO VPN =========="));
        // The file name is the start time stamp followed by "-app.log".
        QVERIFY(QFileInfo(logger->logFilePath())
                    .fileName()
                    .contains(QRegularExpression(
                        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-app\\.log$"))));
    }

    void filtered_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("filtered");

        // Blank and empty messages are dropped. Matching is case-sensitive, so "ORG.FREEDESKTOP"
        // is kept.
        QTest::newRow("blank") << "   \n\t  " << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("freedesktop") << "QDBus: org.freedesktop.Notifications missing" << true;
        QTest::newRow("cyphertext") << "Invalid version or not a cyphertext." << true;
        QTest::newRow("push options")
            << "Unrecognized option or missing or extra parameter(s) in [PUSH-OPTIONS]:5: x"
            << true;
        QTest::newRow("case matters") << "ORG.FREEDESKTOP" << false;
        QTest::newRow("normal") << "VpnCore: Connected" << false;
    }

    void filtered()
    {
        QFETCH(QString, message);
        QFETCH(bool, filtered);
        QCOMPARE(Logger::containsFilteredMessage(message), filtered);

        Logger *logger = Logger::instance();
        LogListModel model;
        // Connecting the model makes its row count show whether the signal fired.
        connect(logger, &Logger::logMessageAdded, &model, &LogListModel::appendLine);
        const int linesBefore = fileLines(logger->logFilePath()).size();
        qInfo().noquote() << message;
        QCOMPARE(fileLines(logger->logFilePath()).size(), linesBefore + (filtered ? 0 : 1));
        QCOMPARE(model.rowCount(), filtered ? 0 : 1);
    }

    // Lines from several threads at once: each thread's lines all arrive, in its order.
    void orderKept()
    {
        Logger *logger = Logger::instance();
        const int linesBefore = fileLines(logger->logFilePath()).size();
        // Both threads log at the same time. Lines from different threads may interleave, but each
        // thread's own lines must keep their order.
        const int count = 3000;
        auto logLines = [count](const char *name) {
            for (int i = 0; i < count; ++i)
                qInfo("%s: line %d", name, i);
        };
        std::thread other([&] { logLines("Other"); });
        logLines("Main");
        other.join();

        const QStringList lines = fileLines(logger->logFilePath()).mid(linesBefore);
        QCOMPARE(lines.size(), 2 * count);
        // For each name, the lines are scanned in file order and their numbers must run 0, 1, 2
        // and so on without a gap. Any lost, repeated or reordered line fails the comparison.
        for (const char *name : {"Main", "Other"}) {
            int next = 0;
            const QString prefix = QStringLiteral("\tinfo\t%1: line ").arg(QLatin1String(name));
            for (const QString &line : lines) {
                const int at = line.indexOf(prefix);
                if (at < 0)
                    continue;
                QCOMPARE(line.mid(at + prefix.size()).toInt(), next);
                ++next;
            }
            QCOMPARE(next, count);
        }
    }

    void programEnd_data()
    {
        QTest::addColumn<QString>("end");
        // A normal end writes every line still waiting.
        QTest::newRow("normal exit") << "exit";
        // A crash keeps what was written before it: the lines do not wait for the end.
        QTest::newRow("killed 500 ms after the last line") << "kill";
    }

    void programEnd()
    {
        QFETCH(QString, end);
        // The child gets its own XDG_DATA_HOME, so its log file is the only one in that folder.
        QTemporaryDir data;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("LOGGER_TEST_CHILD"), end);
        child.setProcessEnvironment(environment);
        // Runs this same executable. The environment variable makes main call childMain.
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(),
                 end == QLatin1String("exit") ? QProcess::NormalExit : QProcess::CrashExit);
        // For the "kill" row, the expected exit code is SIGKILL's number.
        QCOMPARE(child.exitCode(), end == QLatin1String("exit") ? 0 : int(SIGKILL));

        // The file name holds a time stamp that cannot be known in advance, so it is found by
        // pattern, searching subdirectories.
        QDirIterator files(data.path(), {QStringLiteral("*-app.log")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY(files.hasNext());
        const QStringList lines = fileLines(files.next());
        // All lines must be present in both modes. In the "kill" row, the only time given before
        // the kill is the child's 500 ms pause.
        QCOMPARE(lines.size(), childLines);
        QVERIFY(lines.constLast().endsWith(
            QStringLiteral("\tinfo\tChild: line %1").arg(childLines - 1)));
    }

    // A child logs its lines and is killed at once after the last logging call returned:
    // every line is in the file, each time.
    void killedRightAfterLogging()
    {
        // The kill follows the last logging call with no pause. The run is repeated so that an
        // occasional lost line would show up.
        const int repetitions = 30;
        for (int run = 0; run < repetitions; ++run) {
            QTemporaryDir data;
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
            environment.insert(QStringLiteral("LOGGER_TEST_CHILD"), QStringLiteral("kill-now"));
            environment.insert(QStringLiteral("LOGGER_TEST_RUN"), QString::number(run));
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), QStringList());
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), int(SIGKILL));

            QDirIterator files(data.path(), {QStringLiteral("*-app.log")}, QDir::Files,
                               QDirIterator::Subdirectories);
            QVERIFY(files.hasNext());
            const QStringList lines = fileLines(files.next());
            // The child writes three lines. The run number in the last line ties the file to this
            // run.
            QCOMPARE(lines.size(), 3);
            QVERIFY2(lines.constLast().endsWith(
                         QStringLiteral("\tinfo\tChild: last line of run %1").arg(run)),
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(lines.constLast())));
        }
    }

    void rotation()
    {
        QTemporaryDir temp;
        QDir dir(temp.path());
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        // Twelve app logs, all one day old, whose names and modification times rise together in
        // one-minute steps.
        for (int i = 0; i < 12; ++i)
            touch(dir,
                  QStringLiteral("2020-01-01_00-00-%1-app.log").arg(i, 2, 10, QLatin1Char('0')),
                  base.addSecs(i * 60));
        // These files do not match the "-app.log" naming ("x.app.log" has a dot, not a dash) and
        // must survive even though they are the oldest.
        touch(dir, QStringLiteral("notes.txt"), base.addSecs(-3600));
        touch(dir, QStringLiteral("x.app.log"), base.addSecs(-3600));

        // With a limit of 10 and 12 matching logs, the three oldest are deleted, leaving 9 logs
        // plus the 2 other files.
        Logger::cleanUpLogFolder(dir, 10);

        QStringList remaining = dir.entryList(QDir::Files, QDir::Name);
        QCOMPARE(remaining.size(), 9 + 2);
        QVERIFY(remaining.contains(QStringLiteral("notes.txt")));
        QVERIFY(remaining.contains(QStringLiteral("x.app.log")));
        // the three oldest went
        for (int i = 0; i < 3; ++i)
            QVERIFY(!remaining.contains(
                QStringLiteral("2020-01-01_00-00-%1-app.log").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(remaining.contains(QStringLiteral("2020-01-01_00-00-11-app.log")));

        // with few files nothing is deleted
        Logger::cleanUpLogFolder(dir, 10);
        // The folder now holds 9 logs, below the limit, so nothing more is removed.
        QCOMPARE(dir.entryList(QDir::Files).size(), 11);
    }

    void listModel()
    {
        LogListModel model;
        QSignalSpy counts(&model, &LogListModel::countChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.appendLines({QStringLiteral("a"), QStringLiteral("b")});
        model.appendLineFormatted(QStringLiteral("x"));
        QCOMPARE(model.rowCount(), 3);
        // appendLines emits one countChanged and one rowsInserted for each line, so two lines plus
        // one formatted line give three of each.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.last().first().toInt(), 3);
        QCOMPARE(inserted.count(), 3);

        QCOMPARE(model.get(0), QStringLiteral("a"));
        // An index outside the rows gives a null string.
        QCOMPARE(model.get(-1), QString());
        QCOMPARE(model.get(3), QString());
        // A formatted line is a space, the time stamp, a tab, then the text.
        QVERIFY(
            QRegularExpression(QStringLiteral("^ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\tx$"))
                .match(model.get(2))
                .hasMatch());

        // The Id role gives the row number. The custom roles start at 256, and DisplayRole is not
        // served.
        QCOMPARE(model.data(model.index(1), LogListModel::Id).toInt(), 1);
        QCOMPARE(model.data(model.index(1), LogListModel::Text).toString(), QStringLiteral("b"));
        QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(7), LogListModel::Text).isValid());
        QCOMPARE(int(LogListModel::Id), 256);
        QCOMPARE(int(LogListModel::Text), 257);
        QCOMPARE(model.roleNames().value(LogListModel::Text), QByteArray("text"));
    }
};

namespace {
// The program run by programEnd(): logs the lines, then ends as told.
int childMain(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnel VPN Logger Test"));
    // If the Logger failed to start, exit code 2 makes the parent's exit-code check fail.
    if (!Logger::instance()->isInitialized())
        return 2;
    // "kill-now" logs three lines and kills itself at once, with no pause and no normal exit.
    if (qgetenv("LOGGER_TEST_CHILD") == "kill-now") {
        qInfo("Child: first line");
        qWarning("Child: second line");
        qInfo("Child: last line of run %s", qgetenv("LOGGER_TEST_RUN").constData());
        ::kill(::getpid(), SIGKILL);
    }
    for (int i = 0; i < childLines; ++i)
        qInfo("Child: line %d", i);
    if (qgetenv("LOGGER_TEST_CHILD") == "kill") {
        // In "kill" mode the child waits 500 ms before killing itself, as the test row's name
        // says.
        QThread::msleep(500);
        ::kill(::getpid(), SIGKILL);
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // Only the parent's end-of-program tests set this variable.
    if (qEnvironmentVariableIsSet("LOGGER_TEST_CHILD"))
        return childMain(argc, argv);
    QCoreApplication application(argc, argv);
    TestLogger test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Logger.moc"
