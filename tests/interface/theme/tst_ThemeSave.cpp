// Saving a theme file when the write fails: a file size limit, a full disk and a read-only
// folder keep the old file as it was and report the failure; a save that works replaces
// the old file whole and leaves nothing else behind. As root the disk and the read-only
// folder are small file systems of their own, in a mount namespace of this program's own.
#include "LogCapture.h"
#include "TestSupport.h"
#include "interface/theme/ClassicTheme.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
bool privateMounts = false;

const QByteArray oldContent = "[Main]\nversion=1\nbrandingEnabled=true\n[Extra]\nkept=maybe\n";

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() && file.flush();
}

// Fills the file system of `folder` with one-page files, then frees one page again: a
// small file still fits, a theme file does not.
bool fillUpToOnePage(const QString &folder)
{
    const QByteArray page(4096, 'f');
    int count = 0;
    for (;; ++count) {
        QFile file(QDir(folder).filePath(QStringLiteral("filler-%1").arg(count)));
        if (!file.open(QIODevice::WriteOnly))
            break;
        const bool written = file.write(page) == page.size() && file.flush();
        file.close();
        if (!written) {
            file.remove();
            break;
        }
        if (count > 10000)
            return false;
    }
    return count > 0 && QFile::remove(QDir(folder).filePath(QStringLiteral("filler-0")));
}
} // namespace

class TestThemeSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void savedFileReplacesOldOne();

private:
    bool mountScratch(const QString &folder, const char *options);

    QTemporaryDir m_dir;
    QStringList m_mounts;
    QString m_readOnly;
};

bool TestThemeSave::mountScratch(const QString &folder, const char *options)
{
    if (!QDir().mkpath(folder) ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
        return false;
    m_mounts.append(folder);
    return true;
}

void TestThemeSave::cleanup()
{
    if (!m_readOnly.isEmpty())
        ::chmod(QFile::encodeName(m_readOnly).constData(), 0755);
    m_readOnly.clear();
    for (const QString &folder : qAsConst(m_mounts))
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    m_mounts.clear();
}

void TestThemeSave::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("standIn");
    QTest::newRow("file size limit") << "limit";
    QTest::newRow("full disk") << "full";
    QTest::newRow("read-only folder") << "read-only";
}

void TestThemeSave::failedSaveKeepsOldFile()
{
    QFETCH(QString, standIn);
    const QString folder = m_dir.filePath(standIn);
    const QString path = QDir(folder).filePath(QStringLiteral("classic.ini"));
    const bool ownFileSystem = standIn == QLatin1String("full") ||
                               (standIn == QLatin1String("read-only") && TestSupport::isRoot());
    if (ownFileSystem) {
        VARNEL_REQUIRE_ROOT();
        if (!privateMounts) {
            if (TestSupport::isCi())
                QFAIL("no mount namespace of this program's own");
            QSKIP("no mount namespace of this program's own");
        }
        QVERIFY(mountScratch(folder, standIn == QLatin1String("full") ? "size=64k" : "size=1m"));
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    QVERIFY(writeFile(path, oldContent));

    QStringList before = entries(folder);
    if (standIn == QLatin1String("full")) {
        QVERIFY(fillUpToOnePage(folder));
        before = entries(folder);
    } else if (standIn == QLatin1String("read-only")) {
        if (ownFileSystem) {
            QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                             MS_REMOUNT | MS_RDONLY, nullptr),
                     0);
        } else {
            m_readOnly = folder;
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        }
    }

    ClassicTheme theme;
    ThemeProperty color = theme.themeProperty(QStringLiteral("generalBackgroundColor"));
    color.setData(QStringLiteral("#0a0b0c"));
    theme.themePropertyChanged(color);

    LogCapture log;
    bool saved = true;
    if (standIn == QLatin1String("limit")) {
        // Files may not grow past 1 KiB: the lock file fits, the theme file does not.
        rlimit original{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &original), 0);
        rlimit limited = original;
        limited.rlim_cur = 1024;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        saved = theme.save(QUrl::fromLocalFile(path));
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &original), 0);
        std::signal(SIGXFSZ, previous);
    } else {
        saved = theme.save(QUrl::fromLocalFile(path));
    }

    QVERIFY(!saved);
    QCOMPARE(TestSupport::readFile(path), oldContent);
    QCOMPARE(entries(folder), before);
    QVERIFY(log.containsText(QStringLiteral("Cannot write '%1'").arg(path)));
}

void TestThemeSave::savedFileReplacesOldOne()
{
    const QString folder = m_dir.filePath(QStringLiteral("writable"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("classic.ini"));
    QVERIFY(writeFile(path, oldContent));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    ClassicTheme theme;
    ThemeProperty color = theme.themeProperty(QStringLiteral("generalBackgroundColor"));
    color.setData(QStringLiteral("#0a0b0c"));
    theme.themePropertyChanged(color);
    QVERIFY(theme.save(QUrl::fromLocalFile(path)));

    QCOMPARE(entries(folder), QStringList{QStringLiteral("classic.ini")});
    QSettings saved(path, QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("Style/generalBackgroundColor")).toString(),
             QStringLiteral("#0a0b0c"));
    // Only what was written now: no key of the old file is left over.
    QVERIFY(!saved.contains(QStringLiteral("Extra/kept")));
    // The replacement keeps the old file's access rights.
    QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::WriteGroup),
             QFileDevice::Permissions());
}

int main(int argc, char *argv[])
{
    // As root: a mount namespace of this program's own (the process has no other thread
    // yet), so that the small file systems of the test are seen by nothing else.
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0)
        privateMounts = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QGuiApplication application(argc, argv);
    TestThemeSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ThemeSave.moc"
