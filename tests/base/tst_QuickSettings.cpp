/*
 * Tests QuickSettings, a settings file named after the given application name in
 * XDG_CONFIG_HOME/VPN. Each test resets its file first, so leftovers from earlier runs cannot leak
 * in. A fresh object with the same name then shows what reached the disk. Covers group access,
 * default values, skipping unchanged writes, copying from another instance, and reading a damaged
 * file.
 */
#include "base/QuickSettings.h"

#include <QSignalSpy>
#include <QtTest>

class TestQuickSettings : public QObject
{
    Q_OBJECT

private slots:
    void fileLocationAndValues()
    {
        QuickSettings settings(QStringLiteral("Varnel VPN Quick Test"));
        settings.reset();
        QVERIFY(settings.empty());
        QCOMPARE(settings.objectName(), QStringLiteral("QuickSettings"));
        // The path is XDG_CONFIG_HOME, then "/VPN/", the application name and ".conf". The test
        // environment must set that variable.
        QCOMPARE(settings.fileName(), qEnvironmentVariable("XDG_CONFIG_HOME") +
                                          QStringLiteral("/VPN/Varnel VPN Quick Test.conf"));
        QCOMPARE(QuickSettings::generalGroupName(), QStringLiteral("Settings"));

        QCOMPARE(settings.getValue("missing", 5).toInt(), 5);
        settings.setValue("Settings/scale", 125);
        // A key written as "Settings/scale" can be read back as group "Settings" with key "scale".
        QCOMPARE(settings.getGroupValue("Settings", "scale", 100).toInt(), 125);
        QCOMPARE(settings.getGroupValue("Settings", "other", "d").toString(), QStringLiteral("d"));
        QVERIFY(!settings.empty());
        settings.sync();
        // The file is synced and reports no error before a second object reads it.
        QCOMPARE(settings.status(), QSettings::NoError);

        QuickSettings reread(QStringLiteral("Varnel VPN Quick Test"));
        QCOMPARE(reread.getValue("Settings/scale").toInt(), 125);

        settings.reset();
        QVERIFY(settings.empty());
        // reset also clears what is stored, so a new object sees nothing.
        QuickSettings afterReset(QStringLiteral("Varnel VPN Quick Test"));
        QVERIFY(afterReset.empty());
    }

    // An unchanged value is not written again, so the file keeps its time stamp.
    void unchangedValueIsNotWritten()
    {
        QuickSettings settings(QStringLiteral("Varnel VPN Unchanged"));
        settings.reset();
        settings.setValue("key", QStringLiteral("v"));
        settings.sync();
        const QDateTime written = QFileInfo(settings.fileName()).lastModified();
        // Waits more than a second, so that a rewrite would show a later time even where file
        // times are kept in whole seconds.
        QTest::qWait(1100);
        settings.setValue("key", QStringLiteral("v"));
        settings.sync();
        QCOMPARE(QFileInfo(settings.fileName()).lastModified(), written);
        settings.setValue("key", QStringLiteral("w"));
        settings.sync();
        // A changed value does rewrite the file.
        QVERIFY(QFileInfo(settings.fileName()).lastModified() > written);
    }

    void copyFromSettings()
    {
        QuickSettings source(QStringLiteral("Varnel VPN Copy Source"));
        source.reset();
        source.setValue("top", 1);
        source.setValue("Settings/userName", QStringLiteral("name"));
        source.setValue("Settings/list", QStringList{"a", "b"});
        source.setValue("Settings/Inner/rect", QRect(1, 2, 3, 4));
        source.setValue("Other/x", QStringLiteral("y"));
        source.sync();

        QuickSettings target(QStringLiteral("Varnel VPN Copy Target"));
        target.reset();
        // Top-level keys, nested groups, lists and rectangles all come through the copy.
        target.copyFromSettings(source);

        QuickSettings reread(QStringLiteral("Varnel VPN Copy Target"));
        QCOMPARE(reread.getValue("top").toInt(), 1);
        QCOMPARE(reread.getGroupValue("Settings", "userName").toString(), QStringLiteral("name"));
        QCOMPARE(reread.getGroupValue("Settings", "list").toStringList(), (QStringList{"a", "b"}));
        QCOMPARE(reread.getValue("Settings/Inner/rect").toRect(), QRect(1, 2, 3, 4));
        QCOMPARE(reread.getValue("Other/x").toString(), QStringLiteral("y"));
    }

    void hostileFileContents()
    {
        const QString path =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VPN/Varnel VPN Broken.conf");
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The contents are a header missing its bracket, a non-numeric value, an embedded NUL and
        // non-text bytes, followed by a valid group.
        static const char contents[] =
            "[Settings\nscale=abc\n\0\xff\xfe=\n[Settings]\nuserName=ok\n";
        // sizeof - 1 drops only the string's terminator, so the embedded NUL is still written.
        file.write(contents, sizeof contents - 1);
        file.close();

        QuickSettings settings(QStringLiteral("Varnel VPN Broken"));
        // The expected 0, rather than the default 100, shows that "abc" is found and converted.
        // toInt gives 0 for text that is not a number.
        QCOMPARE(settings.getGroupValue("Settings", "scale", 100).toInt(), 0);
        // A valid group after the damaged part is still read.
        QCOMPARE(settings.getGroupValue("Settings", "userName").toString(), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TestQuickSettings)
#include "tst_QuickSettings.moc"
