// The theme editor's last opened folder.
#include "SettingsTestSupport.h"
#include "settings/ThemeditorSettings.h"

#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace SettingsTestSupport;

class TestThemeditorSettings : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so each one starts from the same point.
    void init() { removeFile(); }

    void defaultsToDocuments()
    {
        ThemeditorSettings settings;
        QCOMPARE(settings.objectName(), QStringLiteral("ThemeditorSettings"));
        // With nothing saved, the folder falls back to the Documents location as a local file URL.
        QCOMPARE(settings.themeditorLastOpenedUrl(),
                 QUrl::fromLocalFile(
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        // It is a full general settings object on the same file.
        QVERIFY(settings.killswitchEnabled());
    }

    void keepsFolderOfOpenedFile()
    {
        ThemeditorSettings settings;
        QSignalSpy spy(&settings, &ThemeditorSettings::themeditorLastOpenedUrlChanged);
        // The setter keeps the folder of a file URL, so .../themes/dark.ini becomes .../themes.
        settings.setThemeditorLastOpenedUrl(QUrl(QStringLiteral("file:///home/u/themes/dark.ini")));
        QCOMPARE(settings.themeditorLastOpenedUrl(), QUrl(QStringLiteral("file:///home/u/themes")));
        settings.setThemeditorLastOpenedUrl(QUrl(QStringLiteral("file:///home/u/themes/dark.ini")));
        // There are two signals for two calls with the same file: the second call emits although
        // the stored value does not change.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toUrl(), QUrl(QStringLiteral("file:///home/u/themes")));
        // Not written until saved.
        {
            // The unique_ptr deletes this reader before saveThemeditorSettings writes the file.
            std::unique_ptr<QSettings> file(openFile());
            QVERIFY(!file->contains(QStringLiteral("Themeditor/themeditorLastOpenedUrl")));
        }

        // Saving writes the key under the group named by m_themeditorGroupName.
        settings.saveThemeditorSettings();
        QSettings *file = openFile();
        QCOMPARE(file->value(QStringLiteral("Themeditor/themeditorLastOpenedUrl")).toString(),
                 QStringLiteral("file:///home/u/themes"));
        QVERIFY(file->childGroups().contains(QStringLiteral("Themeditor")));
        delete file;

        // A new object reads the saved folder back from the file.
        ThemeditorSettings again;
        QCOMPARE(again.themeditorLastOpenedUrl(), QUrl(QStringLiteral("file:///home/u/themes")));
    }

    void singleton()
    {
        // instance() returns the same object on every call.
        QCOMPARE(ThemeditorSettings::instance(), ThemeditorSettings::instance());
        QCOMPARE(ThemeditorSettings::m_themeditorGroupName, QStringLiteral("Themeditor"));
    }
};

QTEST_GUILESS_MAIN(TestThemeditorSettings)
#include "tst_ThemeditorSettings.moc"
