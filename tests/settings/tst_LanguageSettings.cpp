// The offered languages (by translation files beside the program), the default language
// from the system locale (ru for this test program), and the modern-look switches.
#include "base/Env.h"
#include "settings/LanguageSettings.h"
#include "settings/ModernUiSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Ten codes with translations; together with English they give eleven offered names.
const QStringList translatedCodes{"id", "my", "es", "fr", "ph", "vn", "ru", "th", "jp", "cn"};

// Creates an empty file for each code, or removes it; the tests expect a file's presence alone to
// offer its language. A failed QVERIFY here returns only from this helper, though the test is
// still marked failed.
void setTranslations(bool present)
{
    // Makes sure the directory exists so the files can be created on a first run.
    QDir().mkpath(Env::translationLocation());
    for (const QString &code : translatedCodes) {
        const QString path = LanguageSettings::translationFilePath(code);
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QFile::remove(path);
        }
    }
}
} // namespace

class TestLanguageSettings : public QObject
{
    Q_OBJECT

private slots:
    // Removes every translation file after each test, so the next test starts from none.
    void cleanup() { setTranslations(false); }

    void onlyEnglishWithoutTranslations()
    {
        setTranslations(false);
        // One warning is expected for each absent file, with the exact path in it.
        for (const QString &code : translatedCodes)
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("LanguageSettings: Translation file '%1' does not exist")
                               .arg(LanguageSettings::translationFilePath(code))));
        LanguageSettings settings;
        QCOMPARE(settings.objectName(), QStringLiteral("LanguageSettings"));
        // With no files, only English is offered; the language is empty and the index 0.
        QCOMPARE(settings.languageList(), QStringList{"English"});
        QVERIFY(settings.language().isEmpty());
        QCOMPARE(settings.languageIndex(), 0);
        QVERIFY(
            LanguageSettings::translationFilePath("ru").endsWith("/translations/vpnclient_ru.qm"));

        // The system locale (ru) is not offered: the default language is empty.
        settings.setDefaultValues();
        QVERIFY(settings.language().isEmpty());
    }

    void allLanguagesOffered()
    {
        setTranslations(true);
        LanguageSettings settings;
        const QStringList names = settings.languageList();
        // Names follow translatedCodes, one past their place because English comes first: index 3
        // is es, and index 7 is ru.
        QCOMPARE(names.size(), 11);
        QCOMPARE(names.first(), QStringLiteral("English"));
        QCOMPARE(names.at(3), QStringLiteral("Español"));
        QCOMPARE(names.at(4), QStringLiteral("Français"));
        QCOMPARE(names.at(6), QStringLiteral("Tiếng Việt"));
        QCOMPARE(names.at(7), QStringLiteral("Русский"));
        QCOMPARE(names.at(8), QStringLiteral("ไทย"));
        QCOMPARE(names.at(9), QStringLiteral("日本語"));
        QCOMPARE(names.last(), QStringLiteral("简体中文"));

        QSignalSpy spy(&settings, &LanguageSettings::languageChanged);
        QSignalSpy indexSpy(&settings, &LanguageSettings::languageIndexChanged);
        // Index 5 maps to translatedCodes[4], which is "ph".
        settings.setLanguageIndex(5);
        QCOMPARE(settings.language(), QStringLiteral("ph"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("ph"));
        // Indices -1 and 11 fall outside the eleven names and are ignored; repeating 5, or setting
        // "ph" by code, changes nothing, so no signal comes.
        settings.setLanguageIndex(-1);
        settings.setLanguageIndex(11);
        settings.setLanguageIndex(5);
        settings.setLanguage(QStringLiteral("ph"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(settings.languageIndex(), 5);
        // The tests expect setLanguageIndex not to emit languageIndexChanged, even on the first
        // change.
        QCOMPARE(indexSpy.count(), 0);

        // An unknown code is kept as the language, the index falls back to 0, and languageChanged
        // fires.
        settings.setLanguage(QStringLiteral("klingon"));
        QCOMPARE(settings.language(), QStringLiteral("klingon"));
        QCOMPARE(settings.languageIndex(), 0);
        QCOMPARE(spy.count(), 2);

        // The system locale (ru) is offered now: it becomes the default, without a signal.
        settings.setDefaultValues();
        QCOMPARE(settings.language(), QStringLiteral("ru"));
        // ru sits at index 7: position 6 in translatedCodes, plus one for English.
        QCOMPARE(settings.languageIndex(), 7);
        QCOMPARE(spy.count(), 2);
    }

    void modernDefaultsAndRead()
    {
        ModernUiSettings ui;
        QCOMPARE(ui.darkMode(), true);
        QCOMPARE(ui.menuInIconMode(), false);
        QCOMPARE(ui.rememberMe(), true);
        QCOMPARE(ui.serverListExpanded(), false);
        QCOMPARE(ui.serverListVisibleInWideMode(), true);
        QCOMPARE(ui.wideMode(), false);

        // Without an attached file a change stays in memory.
        ui.setWideMode(true);
        QVERIFY(ui.wideMode());

        QTemporaryDir dir;
        QSettings file(dir.filePath("ui.conf"), QSettings::IniFormat);
        file.setValue("Settings/darkMode", false);
        file.setValue("Settings/menuInIconMode", true);
        file.setValue("Settings/serverListExpanded", true);
        // Reads the keys under the group "Settings" of the given file.
        ui.read(file, QStringLiteral("Settings"));
        QCOMPARE(ui.darkMode(), false);
        QCOMPARE(ui.menuInIconMode(), true);
        QCOMPARE(ui.serverListExpanded(), true);
        QCOMPARE(ui.wideMode(), true); // absent key keeps the current value
        // Reading leaves no group open on the file.
        QVERIFY(file.group().isEmpty());

        // The tests expect setDefaultValues to leave serverListExpanded as read; only reset()
        // clears it and wideMode.
        ui.setDefaultValues();
        QCOMPARE(ui.darkMode(), true);
        QCOMPARE(ui.menuInIconMode(), false);
        QCOMPARE(ui.serverListExpanded(), true);
        ui.reset();
        QCOMPARE(ui.serverListExpanded(), false);
        QCOMPARE(ui.wideMode(), false);
    }

    void setterWritesAllSixKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ui.conf");
        QSettings file(path, QSettings::IniFormat);
        ModernUiSettings ui;
        ui.read(file, QStringLiteral("Settings"));
        // The read attached the file, so from here on a setter writes to it.
        QSignalSpy spy(&ui, &ModernUiSettings::wideModeChanged);
        ui.setWideMode(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);

        // Synced: another reader sees all six keys at once.
        QSettings reader(path, QSettings::IniFormat);
        reader.beginGroup("Settings");
        // One changed setting writes all six keys and syncs, so a second reader sees them at once.
        QCOMPARE(reader.childKeys().size(), 6);
        QCOMPARE(reader.value("wideMode").toBool(), true);
        QCOMPARE(reader.value("darkMode").toBool(), true);
        QCOMPARE(reader.value("rememberMe").toBool(), true);
        QCOMPARE(reader.value("serverListVisibleInWideMode").toBool(), true);
        reader.endGroup();

        // The same value again writes nothing.
        file.remove("Settings/darkMode");
        file.sync();
        ui.setWideMode(true);
        QCOMPARE(spy.count(), 1);
        QSettings second(path, QSettings::IniFormat);
        // The equal value wrote nothing: darkMode is still absent.
        QVERIFY(!second.contains("Settings/darkMode"));

        QSignalSpy rememberSpy(&ui, &ModernUiSettings::rememberMeChanged);
        // A real change writes all six keys again, which puts darkMode back as true.
        ui.setRememberMe(false);
        QCOMPARE(rememberSpy.count(), 1);
        QSettings third(path, QSettings::IniFormat);
        QCOMPARE(third.value("Settings/rememberMe").toBool(), false);
        QCOMPARE(third.value("Settings/darkMode").toBool(), true);
    }
};

int main(int argc, char *argv[])
{
    // The system locale of this test: Russian.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    QCoreApplication app(argc, argv);
    TestLanguageSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LanguageSettings.moc"
