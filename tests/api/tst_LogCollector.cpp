// The zip archive writer and the log collection for feedback reports.
#include "LogCapture.h"
#include "api/LogCollector.h"
#include "api/ZipArchive.h"
#include "base/AppPaths.h"

#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>

namespace {
// Creates any missing parent folders first. A failed open records a failure through QVERIFY and
// returns from this helper only.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Entry name -> content, in archive order (names may repeat, so a list of pairs).
QList<QPair<QString, QByteArray>> readArchive(const QString &path)
{
    // Returns an empty list if the archive can't be opened. Entries that fail to open are skipped.
    QList<QPair<QString, QByteArray>> result;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return result;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            result.append({file.getActualFileName(), file.readAll()});
    }
    return result;
}

QStringList names(const QList<QPair<QString, QByteArray>> &entries)
{
    QStringList result;
    for (const auto &entry : entries)
        result.append(entry.first);
    return result;
}

// The service's and installer's files that every collection takes when they exist.
QStringList presentSystemFiles()
{
    QStringList result;
    // Only paths that are regular files count. File names are returned rather than paths, because
    // archive entries carry bare names.
    for (const QString &path :
         {AppPaths::logPropertyDataPath(AppPaths::Installation),
          AppPaths::logPropertyDataPath(AppPaths::VpnService), AppPaths::dnsDataFileNamePath(),
          AppPaths::logPropertyDataPath(AppPaths::Dns),
          AppPaths::logPropertyDataPath(AppPaths::OpenVpnService),
          AppPaths::logPropertyDataPath(AppPaths::WireGuardService),
          AppPaths::logPropertyDataPath(AppPaths::PostInstall),
          AppPaths::logPropertyDataPath(AppPaths::PostUninstall)}) {
        if (QFileInfo(path).isFile())
            result.append(QFileInfo(path).fileName());
    }
    return result;
}

// Moves the file's modification time back by the given number of seconds. Tests use this to order
// files by age.
void setAge(const QString &path, int secondsAgo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                             QFileDevice::FileModificationTime));
}
} // namespace

class TestLogCollector : public QObject
{
    Q_OBJECT

private slots:
    void archiveWritesFileNamesOnly();
    void missingAndEmptyInputs();
    void folderWalkLimits();
    void folderWalkStopsAtSymlink();
    void unwritableArchive();
    void collectAndCleanup();
    void collectWithNothingToCollect();
};

// Two files named app.log from different folders both go in under the bare name. Folder paths are
// never stored in the archive.
void TestLogCollector::archiveWritesFileNamesOnly()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a/app.log"), "first");
    writeFile(dir.filePath("b/app.log"), "second");
    writeFile(dir.filePath("c/notes.txt"), QByteArray(100000, 'x'));
    LogCapture log;
    ZipArchive zip;
    QCOMPARE(zip.objectName(), QString("ZipArchive"));
    const QString archive = dir.filePath("out.zip");
    QVERIFY(zip.compress(
        {dir.filePath("a/app.log"), dir.filePath("b/app.log"), dir.filePath("c/notes.txt")},
        archive, "comment", 10, 5242880));
    const auto entries = readArchive(archive);
    QCOMPARE(names(entries), QStringList({"app.log", "app.log", "notes.txt"}));
    QCOMPARE(entries.at(0).second, QByteArray("first"));
    QCOMPARE(entries.at(1).second, QByteArray("second"));
    QCOMPARE(entries.at(2).second.size(), 100000);
    // 100000 repeated x's deflate to far less than 10000 bytes, which shows the entries are
    // compressed.
    QVERIFY(QFileInfo(archive).size() < 10000); // deflated
    // The log line for each added file gives its absolute path.
    QVERIFY(
        log.infos().contains(QString("ZipArchive: Added: '%1'")
                                 .arg(QFileInfo(dir.filePath("a/app.log")).absoluteFilePath())));
    QuaZip check(archive);
    QVERIFY(check.open(QuaZip::mdUnzip));
    // The comment argument is stored as the zip file comment.
    QCOMPARE(check.getComment(), QString("comment"));
}

void TestLogCollector::missingAndEmptyInputs()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("there.log"), "x");
    LogCapture log;
    ZipArchive zip;
    const QString missing = dir.filePath("missing.log");
    // A missing input is logged and skipped, and the remaining file still yields a valid archive.
    QVERIFY(
        zip.compress({missing, dir.filePath("there.log")}, dir.filePath("one.zip"), {}, 10, 100));
    QVERIFY(log.warnings().contains(
        QString("ZipArchive: File doesn't exist, skipping: '%1'").arg(missing)));
    QCOMPARE(names(readArchive(dir.filePath("one.zip"))), QStringList({"there.log"}));

    log.clear();
    // When nothing is left after skipping, compress fails, warns and creates no file. An empty
    // input list fails as well.
    QVERIFY(!zip.compress({missing}, dir.filePath("none.zip"), {}, 10, 100));
    QVERIFY(log.warnings().contains("ZipArchive: Input list is empty"));
    QVERIFY(!QFile::exists(dir.filePath("none.zip")));
    QVERIFY(!zip.compress({}, dir.filePath("none.zip"), {}, 10, 100));
}

void TestLogCollector::folderWalkLimits()
{
    QTemporaryDir dir;
    // Twelve one-digit files aged 100 down to 89 seconds, with zero-padded names f00 to f11.
    for (int i = 0; i < 12; ++i) {
        const QString path = dir.filePath(QString("logs/f%1.log").arg(i, 2, 10, QChar('0')));
        writeFile(path, QByteArray::number(i));
        setAge(path, 100 - i); // f11 is the newest
    }
    // One byte over the 2000 passed below, and the newest file of all. Its absence therefore comes
    // from its size, not its age.
    writeFile(dir.filePath("logs/big.log"), QByteArray(2001, 'b'));
    setAge(dir.filePath("logs/big.log"), 1);
    writeFile(dir.filePath("logs/sub/inner.log"), "inner");

    ZipArchive zip;
    QStringList result;
    zip.recurseAddDir(dir.filePath("logs"), result, 10, 2000);
    QStringList fileNames;
    for (const QString &path : result)
        fileNames.append(QFileInfo(path).fileName());
    // Newest first, the big file passed over, ten files taken by this folder's walk.
    QCOMPARE(fileNames.size(), 10 + (fileNames.contains("inner.log") ? 1 : 0));
    QVERIFY(!fileNames.contains("big.log"));
    // The two oldest files, f00 and f01, are the ones left out.
    QVERIFY(!fileNames.contains("f00.log"));
    QVERIFY(!fileNames.contains("f01.log"));
    // The result keeps newest-first order.
    QVERIFY(fileNames.indexOf("f11.log") < fileNames.indexOf("f02.log"));

    QStringList unlimited;
    // With 0 and 1000000 every file comes back: 12 small files + big.log + inner.log = 14.
    zip.recurseAddDir(dir.filePath("logs"), unlimited, 0, 1000000);
    QCOMPARE(unlimited.size(), 14);
}

void TestLogCollector::folderWalkStopsAtSymlink()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("logs/old.log"), "old");
    setAge(dir.filePath("logs/old.log"), 500);
    writeFile(dir.filePath("logs/new.log"), "new");
    setAge(dir.filePath("logs/new.log"), 10);
    writeFile(dir.filePath("secret.txt"), "outside");
    // Makes a symlink inside the log folder that points at a file outside it. If the link can't be
    // created, the test fails.
    QVERIFY(QFile::link(dir.filePath("secret.txt"), dir.filePath("logs/link.log")));
    ZipArchive zip;
    QStringList result;
    zip.recurseAddDir(dir.filePath("logs"), result, 10, 1000);
    for (const QString &path : result)
        QVERIFY2(!path.endsWith("link.log"), qPrintable(path));
}

void TestLogCollector::unwritableArchive()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.log"), "x");
    LogCapture log;
    ZipArchive zip;
    // A target folder that doesn't exist makes archive() fail with exactly one warning.
    QVERIFY(!zip.archive({dir.filePath("a.log")}, dir.filePath("no/such/folder/x.zip"), {}));
    QCOMPARE(log.warnings().size(), 1);
    QVERIFY(log.warnings().first().startsWith("ZipArchive: Zip error: "));
}

void TestLogCollector::collectAndCleanup()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("logs/one.log"), "one");
    writeFile(dir.filePath("logs/two.log"), "two");
    // The .txt file and the nested .log file are not taken from this folder.
    writeFile(dir.filePath("logs/skip.txt"), "not a log");
    writeFile(dir.filePath("logs/nested/three.log"), "nested");
    // Placed inside the collector's temporary folder. collect takes it into the archive, and a
    // later collect deletes it.
    const QString extra = LogCollector::temporaryFolder() + "/extra_config.ini";
    writeFile(extra, "key=value\n");

    // Only the top-level .log files, one.log and two.log, are returned, as absolute paths.
    QCOMPARE(LogCollector::appLogFiles(dir.filePath("logs")).size(), 2);
    for (const QString &path : LogCollector::appLogFiles(dir.filePath("logs")))
        QVERIFY(QDir::isAbsolutePath(path));

    const QString folder = LogCollector::temporaryFolder();
    QVERIFY(!folder.isEmpty());
    // The temporary folder must not be readable by group or others.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QString archive;
    {
        LogCollector collector;
        QCOMPARE(collector.objectName(), QString("LogCollector"));
        // An empty string among the extra files is accepted, and nested/three.log is not among the
        // expected entries.
        archive = collector.collect({dir.filePath("logs")}, {extra, QString()});
        QVERIFY(!archive.isEmpty());
        QCOMPARE(QFileInfo(archive).path(), folder);
        QVERIFY(
            QRegularExpression("^varnelvpn_logs_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.zip$")
                .match(QFileInfo(archive).fileName())
                .hasMatch());
        QStringList entries = names(readArchive(archive));
        entries.sort();
        // Expected entries: the extra file, the two top-level logs and whichever service files
        // exist on this machine.
        QStringList expected =
            QStringList({"extra_config.ini", "one.log", "two.log"}) + presentSystemFiles();
        expected.sort();
        QCOMPARE(entries, expected);
        QCOMPARE(collector.archivePath(), archive);

        // A second collection replaces the first one's files.
        writeFile(extra, "again");
        // A second collect, given no extra files, deletes the extra file taken by the first one.
        const QString second = collector.collect({dir.filePath("logs")}, {});
        QVERIFY(!second.isEmpty());
        QVERIFY(!QFile::exists(extra));
    }
    QVERIFY(!QFile::exists(archive));
    // After destruction the temporary folder holds no files at all.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 0);
}

void TestLogCollector::collectWithNothingToCollect()
{
    QTemporaryDir dir;
    LogCapture log;
    LogCollector collector;
    const QString archive = collector.collect({dir.filePath("empty")}, {});
    // Service files outside the test's control may exist, so the expected outcome depends on the
    // machine.
    if (!presentSystemFiles().isEmpty()) {
        // This machine has service logs: they alone make the archive.
        QStringList entries = names(readArchive(archive));
        entries.sort();
        QStringList expected = presentSystemFiles();
        expected.sort();
        QCOMPARE(entries, expected);
        // Removes the archive explicitly, so the final check finds the folder empty.
        collector.cleanup();
    } else {
        QVERIFY(archive.isEmpty());
        QVERIFY(log.warnings().contains("ZipArchive: Input list is empty"));
    }
    QCOMPARE(QDir(LogCollector::temporaryFolder()).entryList(QDir::Files).size(), 0);
}

QTEST_GUILESS_MAIN(TestLogCollector)
#include "tst_LogCollector.moc"
