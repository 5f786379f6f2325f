// The multipart feedback request with its log archive, against the local backend.
#include "DevBackend.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "api/LogCollector.h"
#include "api/NetworkApi.h"
#include "base/Logger.h"
#include "base/SysInfo.h"

#include <QRandomGenerator>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>

namespace {
// Opens the file and parses it as a JSON array. If the file can't be opened, or its content isn't
// a JSON array, the result is empty. The callers' size and value checks then fail instead of
// reading missing entries.
QJsonArray readJsonArray(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Builds the headers expected for a plain text form field: one pair of header name and value. It
// uses the nested-array shape that the backend's parts.json entries are compared against.
QJsonArray disposition(const QString &name)
{
    return QJsonArray{
        QJsonArray{"Content-Disposition", QString("form-data; name=\"%1\"").arg(name)}};
}

// Lists every file in the collector's temporary folder, hidden ones included. It adds any archive
// or settings dump in the system temp folder that matches the collector's name patterns. Each test
// expects an empty list once its request has finished.
QStringList leftovers()
{
    QStringList result =
        QDir(LogCollector::temporaryFolder()).entryList(QDir::Files | QDir::Hidden);
    result += QDir(QDir::tempPath())
                  .entryList({"varnelvpn_logs_*.zip", "varnelvpn_config_*.ini"}, QDir::Files);
    return result;
}
} // namespace

// Every test builds its own NetworkApi against the one DevBackend started in initTestCase. init
// resets the backend first, so feedbackFolders() holds only the requests of the running test.
class TestFeedback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void textParts();
    void logArchive();
    void serverError();
    void attachmentSizeLimit();

private:
    // Sends one report and waits for its result and for the reply to be released.
    QString send(NetworkApi &api, int type, const QString &title, const QString &message,
                 const QString &replyTo, bool attachLogs);

    // Receives the feedback requests and records each as a folder of parts. It is started once and
    // reset before every test.
    DevBackend m_backend;
    // The program's log folder, whose .log files go into the attached archive. Tests drop
    // extra-*.log files here to see what gets collected.
    QString m_logFolder;
};

// Starts the backend with a minimal server feed. If the start fails, the run stops with the
// backend's own reason.
void TestFeedback::initTestCase()
{
    QString reason;
    QVERIFY2(m_backend.start("<serverinfo/>", &reason), qPrintable(reason));
    // The log folder must be known so that tests can add files to the collected set.
    m_logFolder = Logger::instance()->logDirPath();
    QVERIFY(!m_logFolder.isEmpty());
}

// Resetting first means requests from earlier tests don't count. Extra-*.log files left by an
// earlier test, even one that failed, are removed because they would otherwise enter the next
// archive.
void TestFeedback::init()
{
    QVERIFY(m_backend.reset());
    QDir logs(m_logFolder);
    for (const QString &name : logs.entryList({"extra-*.log"}, QDir::Files))
        logs.remove(name);
}

// Returns the first argument of the first requestFeedbackFinished emission, which is empty for a
// successful send in these tests. If the signal doesn't come within 30 seconds, it returns "no
// answer".
QString TestFeedback::send(NetworkApi &api, int type, const QString &title, const QString &message,
                           const QString &replyTo, bool attachLogs)
{
    QSignalSpy finished(&api, &NetworkApi::requestFeedbackFinished);
    api.api2RequestFeedback(type, title, message, replyTo, attachLogs);
    // wait() runs the event loop, so the network request makes progress while the test waits.
    if (!finished.wait(30000))
        return "no answer";
    // Let the deferred deletes of the reply (and the collector with it) run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gives pending events a further 50 ms. Follow-up work from those deletions can then finish
    // before callers inspect the temporary folders.
    QTest::qWait(50);
    return finished.at(0).at(0).toString();
}

// Sends a text-only report and checks how each field is trimmed, cut and ordered, and what the log
// line holds.
void TestFeedback::textParts()
{
    NetworkApi api;
    // The title has leading, trailing and inner runs of white space plus a newline, and is longer
    // than 50 characters. This exercises both the cut in the log line and simplified() in the sent
    // part.
    const QString title = "  Crash \n when   connecting to a server far away from here, twice ";
    QString description;
    // arg(i % 10, 3) right-aligns one digit in three places, so "line   7\n" is 5 + 3 + 1 = 9
    // characters. 1000 lines make 9000 characters, and the 2000 z's bring the total to 11000.
    for (int i = 0; i < 1000; ++i)
        description += QString("line %1\n").arg(i % 10, 3); // 9 characters per line
    description += QString(2000, 'z');
    QCOMPARE(description.size(), 11000);
    // The request keeps only the first 10000 characters: all 1000 lines plus 1000 of the z's.
    const QString cut = description.left(10000);

    LogCapture log;
    // Taken one second early so that a timestamp in the same second as the send still passes the
    // lower bound.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    // replyTo has a leading space and a trailing tab. Both the log line and the sent part show it
    // trimmed.
    const QString result = send(api, 2, title, description, " me@example.com\t", false);
    QCOMPARE(result, QString());
    QVERIFY(api.successMessage(result));
    // The log line carries the title cut to 50 characters but not simplified, and the message cut
    // to 10000 characters with its newlines still in place.
    QVERIFY(log.infos().contains(
        QString("NetworkApi: Feedback type: 2, title: '%1', replyTo: 'me@example.com', "
                "message: '%2', attach logs: 'false'")
            .arg(title.left(50), cut)));

    const QStringList folders = m_backend.feedbackFolders();
    QCOMPARE(folders.size(), 1);
    const QJsonArray parts = readJsonArray(folders.first() + "/parts.json");
    // The order of the text parts expected on the wire. There is no logs part because attachLogs
    // is false.
    const QStringList names = {"type",       "title",  "description",     "replyTo",
                               "appVersion", "osName", "rebrandBaseName", "timestamp"};
    QCOMPARE(parts.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        QCOMPARE(part.value("name").toString(), names.at(i));
        QCOMPARE(part.value("headers").toArray(), disposition(names.at(i)));
    }
    // Each part's body is stored in its own file, numbered from 1, so index 0 reads part-1.bin.
    auto body = [&](int index) {
        return QString::fromUtf8(
            TestSupport::readFile(QString("%1/part-%2.bin").arg(folders.first()).arg(index + 1)));
    };
    QCOMPARE(body(0), QString("2"));
    QCOMPARE(body(1), title.simplified());
    // The description is first cut to 10000 characters and then simplified, so every newline
    // becomes a single space.
    QCOMPARE(body(2), cut.simplified());
    QVERIFY(!body(2).contains('\n'));
    QCOMPARE(body(3), QString("me@example.com"));
    QCOMPARE(body(4), SysInfo::appVersion());
    QCOMPARE(body(5), SysInfo::prettyProductName());
    QCOMPARE(body(6), QString("varnelvpn"));
    // The timestamp must parse as ISO date, fall within the send window widened by one second on
    // each side, and end in Z for UTC.
    const QDateTime stamp = QDateTime::fromString(body(7), Qt::ISODate);
    QVERIFY(stamp.isValid());
    QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTimeUtc().addSecs(1));
    QVERIFY(body(7).endsWith('Z'));

    // Header names are lowercased before lookup because the case of an HTTP header name isn't
    // fixed.
    QMap<QString, QString> headers;
    for (const QJsonValue &header : readJsonArray(folders.first() + "/headers.json"))
        headers.insert(header.toArray().at(0).toString().toLower(),
                       header.toArray().at(1).toString());
    // This request authenticates with apiKey2, not apiKey.
    QCOMPARE(headers.value("authorization"), "Bearer " + NetworkUtils::apiKey2());
    QVERIFY(headers.value("content-type").startsWith("multipart/form-data; boundary="));

    // Nothing was written to any temporary folder.
    QCOMPARE(leftovers(), QStringList());
}

// Puts one .log file and one .txt file in the log folder, so the archive can show that only the
// .log file is taken.
void TestFeedback::logArchive()
{
    QFile extra(m_logFolder + "/extra-one.log");
    QVERIFY(extra.open(QIODevice::WriteOnly));
    extra.write("hello from the log\n");
    extra.close();
    QFile other(m_logFolder + "/extra-notes.txt");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    NetworkApi api;
    LogCapture log;
    QCOMPARE(send(api, 1, "Bug", "It broke", "me@example.com", true), QString());
    // The .txt file doesn't match init's extra-*.log pattern, so it is removed here.
    QFile::remove(m_logFolder + "/extra-notes.txt");
    QCOMPARE(leftovers(), QStringList());

    const QString folder = m_backend.feedbackFolders().last();
    const QJsonArray parts = readJsonArray(folder + "/parts.json");
    // Eight text parts, in the order checked by textParts, plus the archive as the ninth.
    QCOMPARE(parts.size(), 9);
    const QJsonObject logs = parts.at(8).toObject();
    QCOMPARE(logs.value("name").toString(), QString("logs"));
    const QString fileName = logs.value("filename").toString();
    // The archive name carries a date-and-time stamp made only of digits, dashes and an
    // underscore.
    QVERIFY2(QRegularExpression("^varnelvpn_logs_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.zip$")
                 .match(fileName)
                 .hasMatch(),
             qPrintable(fileName));
    const QByteArray archive = TestSupport::readFile(folder + "/part-9.bin");
    QMap<QString, QString> headers;
    for (const QJsonValue &header : logs.value("headers").toArray())
        headers.insert(header.toArray().at(0).toString(), header.toArray().at(1).toString());
    // The file part carries exactly three headers, and its Content-Length equals the byte count
    // stored for part 9.
    QCOMPARE(headers.size(), 3);
    QCOMPARE(headers.value("Content-Disposition"),
             QString("form-data; name=\"logs\"; filename=\"%1\"").arg(fileName));
    QCOMPARE(headers.value("Content-Type"), QString("application/octet-stream"));
    QCOMPARE(headers.value("Content-Length"), QString::number(archive.size()));

    // QuaZip opens archives by path, so the received bytes are first written to a file in a
    // temporary folder.
    QTemporaryDir dir;
    const QString zipPath = dir.filePath(fileName);
    QFile zipFile(zipPath);
    QVERIFY(zipFile.open(QIODevice::WriteOnly));
    zipFile.write(archive);
    zipFile.close();
    QuaZip zip(zipPath);
    QVERIFY(zip.open(QuaZip::mdUnzip));
    QStringList entries;
    QByteArray extraContent;
    // Walks the entries in archive order, reading content only for the file this test added.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        entries.append(zip.getCurrentFileName());
        if (zip.getCurrentFileName() == "extra-one.log") {
            QuaZipFile file(&zip);
            QVERIFY(file.open(QIODevice::ReadOnly));
            extraContent = file.readAll();
        }
    }
    QVERIFY2(entries.contains("extra-one.log"), qPrintable(entries.join(",")));
    QVERIFY(!entries.contains("extra-notes.txt"));
    QCOMPARE(extraContent, QByteArray("hello from the log\n"));
    // Besides the added file, the archive must hold a file ending in -app.log and a settings dump
    // named like the collector's temporary ini file.
    bool ownLog = false;
    bool settingsDump = false;
    for (const QString &entry : entries) {
        ownLog = ownLog || entry.endsWith("-app.log");
        settingsDump =
            settingsDump ||
            QRegularExpression("^varnelvpn_config_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.ini$")
                .match(entry)
                .hasMatch();
    }
    QVERIFY(ownLog);
    QVERIFY2(settingsDump, qPrintable(entries.join(",")));
}

void TestFeedback::serverError()
{
    // Switches the backend's feedback path to its failure mode. The result then carries the
    // server's message, and the temporary files are still gone afterwards.
    QVERIFY(m_backend.control("/api/feedback", "fail"));
    NetworkApi api;
    const QString result = send(api, 1, "t", "m", "r", true);
    QCOMPARE(result, QString("Internal error"));
    QVERIFY(!api.successMessage(result));
    QCOMPARE(leftovers(), QStringList());
}

void TestFeedback::attachmentSizeLimit()
{
    // The archive holds one incompressible log file of chosen size beside the machine's
    // other logs, whose sizes may change a little while the test runs: an archive 64 KiB
    // under the 10 MiB limit is attached, one 64 KiB over it is not.
    const qint64 limit = 10485760;
    // The margin absorbs small changes in the size of the machine's other logs between the three
    // sends.
    const qint64 margin = 64 * 1024;
    const QString bigLog = m_logFolder + "/extra-big.log";
    // A fixed seed makes every run write the same bytes. Random bytes barely compress, so the
    // archive grows almost byte for byte with the big file.
    QRandomGenerator random(20261213);
    // Filled once at the largest size needed, limit + margin. writeBig writes only a prefix of it.
    QByteArray content(int(limit + margin), '\0');
    // Fills four bytes at a time. 10485760 + 65536 = 10551296 is a multiple of 4, so every byte is
    // set.
    for (int i = 0; i + 4 <= content.size(); i += 4)
        *reinterpret_cast<quint32 *>(content.data() + i) = random.generate();
    // Replaces the file with the first size bytes. The file is closed when the lambda returns, so
    // the collector sees the full contents.
    auto writeBig = [&](qint64 size) {
        QFile file(bigLog);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.constData(), size);
    };

    NetworkApi api;
    LogCapture log(false); // keep the program's own log file as it is while measuring
    // Reads the recorded size of the ninth part from the newest request. It gives -1 when the
    // request had only eight parts, meaning no archive was attached.
    auto archiveSizeOfLastRequest = [&]() -> qint64 {
        const QJsonArray parts = readJsonArray(m_backend.feedbackFolders().last() + "/parts.json");
        return parts.size() == 9 ? parts.at(8).toObject().value("size").toVariant().toLongLong()
                                 : -1;
    };

    // What the rest of the archive takes: measured with an empty big file.
    writeBig(0);
    QCOMPARE(send(api, 1, "big", "big", "me@example.com", true), QString());
    // rest is the archive size with an empty big file: the other logs plus the zip overhead.
    const qint64 rest = archiveSizeOfLastRequest();
    QVERIFY(rest > 0);
    QVERIFY(rest < limit - margin);

    // Example: if rest is 200000, the big file gets 10485760 - 65536 - 200000 = 10220224 bytes.
    // The archive then lands near limit - margin.
    writeBig(limit - margin - rest);
    QCOMPARE(send(api, 1, "big", "big", "me@example.com", true), QString());
    const qint64 under = archiveSizeOfLastRequest();
    QVERIFY2(under > 0 && under < limit, qPrintable(QString::number(under)));

    // Clears the captured lines so that the warning checked below can only come from the third
    // send.
    log.clear();
    writeBig(limit + margin - rest);
    // An oversized archive is dropped, but the report is still sent and reported as successful.
    QCOMPARE(send(api, 1, "big", "big", "me@example.com", true), QString());
    QCOMPARE(archiveSizeOfLastRequest(), qint64(-1));
    QVERIFY(log.warnings().contains("NetworkApi: Attachment size exceed max limit!"));

    QCOMPARE(leftovers(), QStringList());
    QFile::remove(bigLog);
}

QTEST_GUILESS_MAIN(TestFeedback)
#include "tst_Feedback.moc"
