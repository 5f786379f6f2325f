// The autostart entry in a temporary home folder.
#include "base/AutoStart.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAutoStart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // The template content, copied byte for byte into the autostart entry when enabling.
    const QByteArray m_template = "[Desktop Entry]\nType=Application\nName=Varnel VPN\n";

    // Always deletes any old template first. With present false, the test runs with no template at
    // all.
    void writeTemplate(bool present)
    {
        const QString path = AutoStart::templateFilePath();
        QFile::remove(path);
        if (!present)
            return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_template);
    }

    static QByteArray entryContent()
    {
        QFile file(AutoStart::autostartFilePath());
        // Returns "<missing>" when the file cannot be opened, so a missing entry can never be
        // mistaken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // HOME has to be set before any AutoStart path is read, because the entry path is built
        // under the home folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QCOMPARE(AutoStart::autostartFilePath(),
                 m_home.path() + QStringLiteral("/.config/autostart/tst_AutoStart.desktop"));
        QCOMPARE(AutoStart::templateFilePath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/tst_AutoStart.desktop"));
    }

    // Removes the entry and the template after each test, so every test starts with neither file.
    void cleanup()
    {
        QFile::remove(AutoStart::autostartFilePath());
        QFile::remove(AutoStart::templateFilePath());
    }

    void enableCopiesTemplateOnce()
    {
        writeTemplate(true);
        // enabled() follows whether the entry file exists, so it is false before the first enable.
        QVERIFY(!AutoStart::enabled());
        QTest::ignoreMessage(QtInfoMsg, "AutoStart: Set enabled: 'true', status 'true'");
        QVERIFY(AutoStart::setEnabled(true));
        QVERIFY(AutoStart::enabled());
        QCOMPARE(entryContent(), m_template);

        // A second enable leaves the existing entry untouched.
        {
            QFile file(AutoStart::autostartFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
            file.write("X-Edited=true\n");
        }
        // The log line is the same as for the first enable, but the appended line survives, so an
        // existing entry is never copied over again.
        QTest::ignoreMessage(QtInfoMsg, "AutoStart: Set enabled: 'true', status 'true'");
        QVERIFY(AutoStart::setEnabled(true));
        QCOMPARE(entryContent(), m_template + "X-Edited=true\n");
    }

    void disableRemovesEntry()
    {
        writeTemplate(true);
        AutoStart::setEnabled(true);
        QTest::ignoreMessage(QtInfoMsg, "AutoStart: Set enabled: 'false', status 'true'");
        // setEnabled(false) returns false once the entry is gone. The "status 'true'" in the log
        // means the change succeeded.
        QVERIFY(!AutoStart::setEnabled(false));
        QVERIFY(!QFile::exists(AutoStart::autostartFilePath()));
        // Disabling again is no error.
        QTest::ignoreMessage(QtInfoMsg, "AutoStart: Set enabled: 'false', status 'true'");
        QVERIFY(!AutoStart::setEnabled(false));
    }

    // With no template, enabling still succeeds and creates an empty entry. A warning names the
    // template it could not open.
    void missingTemplateGivesEmptyEntry()
    {
        writeTemplate(false);
        QTest::ignoreMessage(QtWarningMsg, qPrintable("AutoStart: Cannot open source file: " +
                                                      AutoStart::templateFilePath()));
        QTest::ignoreMessage(QtInfoMsg, "AutoStart: Set enabled: 'true', status 'true'");
        QVERIFY(AutoStart::setEnabled(true));
        QCOMPARE(entryContent(), QByteArray());
    }

    void unwritableFolderReportsTruth()
    {
        writeTemplate(true);
        // A file where the autostart folder should be: nothing can be created there.
        const QString folder = m_home.path() + QStringLiteral("/.config/autostart");
        // Replaces the autostart folder with a plain file, so the entry file cannot be created
        // beneath it.
        QDir(folder).removeRecursively();
        {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // The warning says "source file" but names the entry path, because it is the entry that
        // cannot be opened here.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("AutoStart: Cannot open source file: " +
                                                      AutoStart::autostartFilePath()));
        QTest::ignoreMessage(QtInfoMsg, "AutoStart: Set enabled: 'true', status 'false'");
        // The failure is reported both in the return value and by enabled() staying false.
        QVERIFY(!AutoStart::setEnabled(true));
        QVERIFY(!AutoStart::enabled());
        // Removes the blocking file, so later tests can create the folder again.
        QFile::remove(folder);
    }
};

QTEST_GUILESS_MAIN(TestAutoStart)
#include "tst_AutoStart.moc"
