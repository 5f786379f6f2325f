// The compiled translations beside the program (build/app/translations): one file per
// language of the language table, loaded the way the application loads them, translating
// the program's texts.
#include "base/Env.h"
#include "records/ConnectionState.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// Checks the compiled translation files in the build tree: each row loads one language's file,
// expects two known texts translated, then removes it again.
class TestCompiledTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a language code, passed as it stands to
    // Env::translationFileNameFromLanguageName, with the expected text for the Connected state and
    // for the tray's "Quit".
    void translates_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("connected");
        QTest::addColumn<QString>("quit");
        QTest::newRow("id") << "id"
                            << "Terhubung"
                            << "Keluar";
        QTest::newRow("my") << "my"
                            << "Disambungkan"
                            << "Keluar";
        QTest::newRow("es") << "es"
                            << "Conectado"
                            << "Salir";
        QTest::newRow("fr") << "fr"
                            << "Connecté"
                            << "Quitter";
        QTest::newRow("ph") << "ph"
                            << "Nakakonekta"
                            << "Umalis";
        QTest::newRow("vn") << "vn"
                            << "Đã kết nối"
                            << "Thoát";
        QTest::newRow("ru") << "ru"
                            << "Подключено"
                            << "Выход";
        QTest::newRow("th") << "th"
                            << "เชื่อมต่อแล้ว"
                            << "ออก";
        QTest::newRow("jp") << "jp"
                            << "接続済み"
                            << "終了";
        QTest::newRow("cn") << "cn"
                            << "已连接"
                            << "退出";
    }

    void translates()
    {
        QFETCH(QString, code);
        QFETCH(QString, connected);
        QFETCH(QString, quit);
        // The folder comes from the compile-time VARNEL_BINARY_DIR, so the files are read from the
        // build output rather than from an installed copy.
        const QString folder = QStringLiteral(VARNEL_BINARY_DIR "/app/translations");
        QTranslator translator;
        // The load uses the name made with the flag false; the failure message joins the folder
        // with the name made with the flag true, so a file that fails to load is reported by path.
        QVERIFY2(translator.load(Env::translationFileNameFromLanguageName(code, false), folder),
                 qPrintable(folder + QLatin1Char('/') +
                            Env::translationFileNameFromLanguageName(code, true)));
        // The translator has to be installed before the lookups. The second lookup names the
        // "SystemTray" context, so the compiled file must hold "Quit" under that context.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(ConnectionState::stateToTrString(ConnectionState::Connected), connected);
        QCOMPARE(QCoreApplication::translate("SystemTray", "Quit"), quit);
        // Removing the translator and seeing the source text "Connected" come back proves the
        // earlier result came from this file. It also leaves no translator installed for the next
        // row.
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QCOMPARE(ConnectionState::stateToTrString(ConnectionState::Connected),
                 QStringLiteral("Connected"));
    }
};

// The GUI-less main is enough here: only QCoreApplication lookups are made.
QTEST_GUILESS_MAIN(TestCompiledTranslations)
#include "tst_CompiledTranslations.moc"
