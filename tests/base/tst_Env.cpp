/*
 * Runs the static Env helpers and the CommandLine parser against fixed inputs and compares each
 * result with an expected value. Env keeps process-wide state: the scale value, environment
 * variables, the classic view and the initial-setup flag. Each test that changes this state sets
 * it back to fixed values before it ends, so the order in which the tests run does not matter. The
 * settings tests write real QSettings and QuickSettings stores, so each one first clears the
 * stores it depends on.
 */
#include "base/CommandLine.h"
#include "base/Env.h"
#include "base/QuickSettings.h"
#include "base/SysInfo.h"

#include <QtTest>

class TestEnv : public QObject
{
    Q_OBJECT

private slots:
    // Converts a whole-number percentage into a factor with trailing zeros dropped. For example,
    // 125 gives "1.25", 150 gives "1.5" and 100 gives "1".
    void scaleFactorText_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("100") << 100 << "1";
        QTest::newRow("125") << 125 << "1.25";
        QTest::newRow("150") << 150 << "1.5";
        QTest::newRow("75") << 75 << "0.75";
        QTest::newRow("333") << 333 << "3.33";
        QTest::newRow("0") << 0 << "0";
    }

    void scaleFactorText()
    {
        QFETCH(int, scale);
        QFETCH(QString, text);
        QCOMPARE(Env::scaleFactorText(scale), text);
    }

    void scaleFlags()
    {
        // The scale value is public static state, so the test sets it directly and puts back 100
        // afterwards, keeping other tests unaffected.
        Env::m_scaleValue = 100;
        QVERIFY(Env::scaleUp() && !Env::scaleDown() && !Env::hasScale());
        Env::m_scaleValue = 90;
        // At 90, scaleDown and hasScale are true. At 100, only scaleUp is true and hasScale is
        // false.
        QVERIFY(!Env::scaleUp() && Env::scaleDown() && Env::hasScale());
        Env::m_scaleValue = 100;
    }

    // The older settings file is copied once into an empty new one; the scale is read from
    // the new file and becomes the display scale of the process.
    void setVariablesMigratesOlderSettings()
    {
        QuickSettings current(Env::applicationName());
        // Clears the new store first. Migration only happens into an empty store, so leftovers
        // from an earlier run would prevent it.
        current.reset();
        {
            // The older store uses the native format in user scope, under the organisation "VPN"
            // and the application "VPNClient".
            QSettings older(QSettings::NativeFormat, QSettings::UserScope, "VPN", "VPNClient");
            older.clear();
            older.setValue(QStringLiteral("Settings/scale"), 125);
            older.setValue(QStringLiteral("Settings/userName"), QStringLiteral("kept"));
            // A nested group and a top-level key are included, to show that the whole tree is
            // copied, not only the Settings group.
            older.setValue(QStringLiteral("Settings/Nested/deep"), QStringLiteral("d"));
            older.setValue(QStringLiteral("topLevel"), 7);
        }

        Env::setVariables();
        QCOMPARE(qgetenv("QML_DISABLE_DISK_CACHE"), QByteArray("1"));
        QCOMPARE(Env::m_scaleValue, 125);
        // The migrated 125 becomes QT_SCALE_FACTOR through the same text conversion as
        // scaleFactorText, giving "1.25".
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.25"));

        QuickSettings migrated(Env::applicationName());
        QCOMPARE(migrated.getGroupValue("Settings", "userName").toString(), QStringLiteral("kept"));
        QCOMPARE(migrated.getGroupValue("Settings/Nested", "deep").toString(), QStringLiteral("d"));
        QCOMPARE(migrated.getValue("topLevel").toInt(), 7);

        // a second start does not copy again: the new file is no longer empty
        {
            QSettings older(QSettings::NativeFormat, QSettings::UserScope, "VPN", "VPNClient");
            // Changing the older store to 150 must have no effect now. The scale stays at 125,
            // because the new store already holds data.
            older.setValue(QStringLiteral("Settings/scale"), 150);
        }
        Env::setVariables();
        QCOMPARE(Env::m_scaleValue, 125);

        Env::resetScaleFactor();
        // After a reset the variable reads "1.0", unlike the "1" that setVariables produces for a
        // scale of 100.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.0"));
        Env::m_scaleValue = 100;
    }

    // With both stores cleared, nothing is migrated and the scale falls back to 100.
    void setVariablesWithoutSettings()
    {
        QuickSettings(Env::applicationName()).reset();
        QuickSettings(QStringLiteral("VPNClient")).reset();
        Env::setVariables();
        QCOMPARE(Env::m_scaleValue, 100);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
    }

    void themeEditorMode_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("set");
        QTest::addColumn<bool>("mode");
        QTest::newRow("unset") << QByteArray() << false << false;
        // Only the exact text "true" turns the mode on. Upper case, "1" and a trailing blank all
        // leave it off.
        QTest::newRow("true") << QByteArray("true") << true << true;
        QTest::newRow("TRUE") << QByteArray("TRUE") << true << false;
        QTest::newRow("1") << QByteArray("1") << true << false;
        QTest::newRow("true with blank") << QByteArray("true ") << true << false;
    }

    void themeEditorMode()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, set);
        QFETCH(bool, mode);
        if (set)
            qputenv("THEMEDITOR", value);
        else
            qunsetenv("THEMEDITOR");
        QCOMPARE(Env::themeEditorMode(), mode);
        // Unsets the variable after each row, so a value set in one row cannot reach the next.
        qunsetenv("THEMEDITOR");
    }

    // Each row gives one brand's expected settings. A welcome value of -1 appears in every row
    // except the last. Only the last row has a font set, the other WireGuard name, and no favorite
    // button style.
    void brandTable_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("embeddedOnly");
        QTest::addColumn<bool>("userNameLabel");
        QTest::addColumn<bool>("serverList");
        QTest::addColumn<bool>("defaultServer");
        QTest::addColumn<float>("welcome");
        QTest::addColumn<bool>("favoriteStyle");
        QTest::addColumn<QString>("wireGuardName");
        QTest::addColumn<bool>("fontSet");

        QTest::newRow("varnelvpn") << "varnelvpn" << false << true << false << false << -1.0f
                                   << true << "WireGuard" << false;
        QTest::newRow("ostravpn") << "ostravpn" << false << false << false << false << -1.0f << true
                                  << "WireGuard" << false;
        QTest::newRow("vpnkoral") << "vpnkoral" << true << true << false << false << -1.0f << true
                                  << "WireGuard" << false;
        QTest::newRow("brenvpn") << "brenvpn" << false << true << true << false << -1.0f << true
                                 << "WireGuard" << false;
        QTest::newRow("tessavpn") << "tessavpn" << false << true << true << false << -1.0f << true
                                  << "WireGuard" << false;
        QTest::newRow("hollinclient") << "hollinclient" << false << true << true << true << -1.0f
                                      << true << "WireGuard" << false;
        QTest::newRow("veyrumvpn")
            << "veyrumvpn" << false << true << false << false << 0.43f << false << "Veyrum" << true;
    }

    void brandTable()
    {
        QFETCH(QString, brand);
        QFETCH(bool, embeddedOnly);
        QFETCH(bool, userNameLabel);
        QFETCH(bool, serverList);
        QFETCH(bool, defaultServer);
        QFETCH(float, welcome);
        QFETCH(bool, favoriteStyle);
        QFETCH(QString, wireGuardName);
        QFETCH(bool, fontSet);

        QCOMPARE(Env::usesEmbeddedResourcesOnly(brand), embeddedOnly);
        QCOMPARE(Env::settingsUserName(brand), userNameLabel);
        QCOMPARE(!Env::defaultServerList(brand).isEmpty(), serverList);
        if (serverList)
            QVERIFY(Env::defaultServerList(brand).startsWith(QStringLiteral("https://")));
        QCOMPARE(!Env::defaultServerId(brand).isEmpty(), defaultServer);
        // QCOMPARE on floats compares with a small tolerance, so 0.43f matches a value computed in
        // float.
        QCOMPARE(Env::welcomeTransformationValue(brand), welcome);
        QCOMPARE(Env::canUseFavoriteButtonStyle(brand), favoriteStyle);
        QCOMPARE(Env::wireGuardProtocolName(brand), wireGuardName);
        QCOMPARE(Env::fontSet(brand), fontSet);
    }

    void defaultEdition()
    {
        // With no brand given, the build reports its default brand ID and application name, and
        // the checks below cover that edition.
        QCOMPARE(Env::brandId(), QStringLiteral("varnelvpn"));
        QCOMPARE(SysInfo::appName(), QStringLiteral("Varnel VPN"));
        QVERIFY(Env::modernViewSupported());
        QVERIFY(!Env::classicViewSupported());
        QCOMPARE(Env::wesiteLink(), QString());
        QCOMPARE(Env::wesiteLink(false), QString());
        QVERIFY(!Env::signUpItemVisible());
        QCOMPARE(Env::windowHeight(), 650);
        QCOMPARE(Env::maxUserNameOrEmailLength(), 64);
        QCOMPARE(Env::maxFeedbackMessageLength(), 10000);
        QVERIFY(!Env::hasDnsProxy());
        QVERIFY(!Env::vpnConnectionInfoVisible());
        QVERIFY(!Env::forgotPasswordItemVisible());
        // The boolean chooses whether the ".qm" extension is added to the same "vpnclient_" base
        // name.
        QCOMPARE(Env::translationFileNameFromLanguageName(QStringLiteral("de"), true),
                 QStringLiteral("vpnclient_de.qm"));
        QCOMPARE(Env::translationFileNameFromLanguageName(QStringLiteral("de"), false),
                 QStringLiteral("vpnclient_de"));
        QVERIFY(Env::translationLocation().endsWith(QStringLiteral("/translations")));

        QSignalSpy changed(Env::instance(), &Env::languageChanged);
        // A single retranslate has to emit languageChanged exactly once.
        Env::instance()->retranslate();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Env::instance()->objectName(), QStringLiteral("Env"));
        // Reading the value through property() shows that it is also exposed as a Qt property, not
        // only as a static function.
        QCOMPARE(Env::instance()->property("maxFeedbackMessageLength").toInt(), 10000);
    }

    void linkWithoutScheme_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("https with slash") << "https://www.varnel.example/"
                                          << "www.varnel.example";
        QTest::newRow("path") << "https://varnel.example/help/"
                              << "varnel.example/help";
        QTest::newRow("no scheme") << "varnel.example"
                                   << "varnel.example";
    }

    void linkWithoutScheme()
    {
        QFETCH(QString, link);
        QFETCH(QString, text);
        QCOMPARE(Env::linkWithoutScheme(link), text);
    }

    // Each row gives which views are supported, the arguments, whether parsing succeeds, and the
    // expected classic and initial-setup results.
    void commandLine_data()
    {
        QTest::addColumn<bool>("classicSupported");
        QTest::addColumn<bool>("modernSupported");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<bool>("initialSetup");

        QTest::newRow("modern only: nothing")
            << false << true << QStringList{} << true << false << false;
        QTest::newRow("modern only: --setup")
            << false << true << QStringList{"--setup"} << true << false << true;
        QTest::newRow("modern only: -s")
            << false << true << QStringList{"-s"} << true << false << true;
        // --classic is only known when both views are supported. --setup and -s are only known
        // when the modern view is supported.
        QTest::newRow("modern only: --classic unknown")
            << false << true << QStringList{"--classic"} << false << false << false;
        QTest::newRow("both: nothing") << true << true << QStringList{} << true << false << false;
        QTest::newRow("both: -c") << true << true << QStringList{"-c"} << true << true << false;
        QTest::newRow("both: --classic --setup")
            << true << true << QStringList{"--classic", "--setup"} << true << true << false;
        QTest::newRow("both: --setup")
            << true << true << QStringList{"--setup"} << true << false << true;
        // With only the classic view supported, the classic view is chosen without any argument.
        QTest::newRow("classic only: nothing")
            << true << false << QStringList{} << true << true << false;
        QTest::newRow("classic only: --setup unknown")
            << true << false << QStringList{"--setup"} << false << true << false;
        QTest::newRow("classic only: --classic unknown")
            << true << false << QStringList{"--classic"} << false << true << false;
        // A value on a flag that takes none makes parsing fail.
        QTest::newRow("value given to a flag")
            << true << true << QStringList{"--classic=yes"} << false << false << false;
    }

    void commandLine()
    {
        QFETCH(bool, classicSupported);
        QFETCH(bool, modernSupported);
        QFETCH(QStringList, arguments);
        QFETCH(bool, parses);
        QFETCH(bool, classic);
        QFETCH(bool, initialSetup);

        CommandLine commandLine(classicSupported, modernSupported);
        // The program name is put in front, because the parser treats the first element as the
        // application name rather than as an option.
        QCOMPARE(commandLine.parser().parse(QStringList{"varnelvpn"} + arguments), parses);
        if (!parses)
            return;
        QCOMPARE(commandLine.classicView(), classic);
        Env::setClassicView(commandLine.classicView());
        Env::setInitialSetup(commandLine.initialSetup());
        QCOMPARE(Env::initialSetup(), initialSetup);
        // Sets Env's static view and setup state to fixed values, so every row starts from the
        // same state.
        Env::setClassicView(true);
        Env::setInitialSetup(false);
    }
};

QTEST_GUILESS_MAIN(TestEnv)
#include "tst_Env.moc"
