/*
 * Tests SysInfo. The version is read from a components XML, where only a Version following the
 * root package's exact Name within the same Package counts. Malformed XML logs an info message and
 * gives an empty version. The processor model is read from cpuinfo text, and there are checks of
 * the platform and the desktop session. The parsing functions take raw bytes, so every row runs
 * without touching the system.
 */
#include "base/SysInfo.h"

#include <QtTest>

class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void componentsVersion_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("malformed");

        QTest::newRow("root package")
            << QByteArray(
                   "<Packages><ApplicationName>Varnel VPN</ApplicationName>"
                   "<Package><Name>com.vpnclient.root</Name><Version>2.4.1</Version></Package>"
                   "</Packages>")
            << "2.4.1" << false;
        QTest::newRow("another package first")
            << QByteArray(
                   "<Packages><Package><Name>com.vpnclient.fonts</Name><Version>1.0</Version>"
                   "</Package><Package><Name>com.vpnclient.root</Name><Version>3.0</Version>"
                   "</Package></Packages>")
            << "3.0" << false;
        // Order matters: a Version that comes before the root Name is ignored.
        QTest::newRow("version before the root name is not taken")
            << QByteArray("<Packages><Package><Version>0.9</Version><Name>com.vpnclient.root</Name>"
                          "</Package></Packages>")
            << "" << false;
        // The first Version after the root name in the same Package is taken, giving 1.1. The 7 in
        // the next Package is ignored.
        QTest::newRow("version after the root name, before the next package")
            << QByteArray("<Packages><Package><Version>0.9</Version><Name>com.vpnclient.root</Name>"
                          "<Title>x</Title><Version>1.1</Version></Package>"
                          "<Package><Version>7</Version></Package></Packages>")
            << "1.1" << false;
        // A new Package clears the match, so 5.0 is not taken.
        QTest::newRow("a later package clears the flag")
            << QByteArray("<Packages><Package><Name>com.vpnclient.root</Name></Package>"
                          "<Package><Version>5.0</Version></Package></Packages>")
            << "" << false;
        // The name is compared exactly, so a longer name sharing the prefix does not count.
        QTest::newRow("name must match exactly")
            << QByteArray("<Packages><Package><Name>com.vpnclient.root.extra</Name>"
                          "<Version>1</Version></Package></Packages>")
            << "" << false;
        QTest::newRow("no root package") << QByteArray("<Packages/>") << "" << false;
        QTest::newRow("truncated")
            << QByteArray("<Packages><Package><Name>com.vpnclient.root</Na") << "" << true;
        QTest::newRow("mismatched tags")
            << QByteArray("<Packages><Package></Packages>") << "" << true;
        QTest::newRow("not xml") << QByteArray("version=1.0") << "" << true;
        QTest::newRow("empty") << QByteArray() << "" << true;
    }

    void componentsVersion()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, version);
        QFETCH(bool, malformed);
        if (malformed)
            QTest::ignoreMessage(
                QtInfoMsg, QRegularExpression(QStringLiteral("^SysInfo: Cannot parse XML: ")));
        QCOMPARE(SysInfo::versionFromComponents(xml), version);
    }

    void missingComponentsFile()
    {
        // The test program's folder has no component record: the version is empty.
        QCOMPARE(SysInfo::currentAppVersion(), QString());
        QCOMPARE(SysInfo::appVersion(), QString());
    }

    void processorModel_data()
    {
        QTest::addColumn<QByteArray>("cpuInfo");
        QTest::addColumn<QString>("model");
        // Only the first "model name" line is used, and only its value after the tab and colon.
        QTest::newRow("first model line")
            << QByteArray("processor\t: 0\nvendor_id\t: X\nmodel name\t: Fast CPU @ 3GHz\n"
                          "model name\t: Other\n")
            << "Fast CPU @ 3GHz";
        // Without a model line, or with no input at all, the result is an empty string.
        QTest::newRow("no model line") << QByteArray("processor\t: 0\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }

    void processorModel()
    {
        QFETCH(QByteArray, cpuInfo);
        QFETCH(QString, model);
        QCOMPARE(SysInfo::processorModel(cpuInfo), model);
    }

    void systemAnswers()
    {
        SysInfo info;
        QCOMPARE(info.objectName(), QStringLiteral("SysInfo"));
        QCOMPARE(SysInfo::osName(), QStringLiteral("Linux"));
        QVERIFY(SysInfo::runningOnLinux() && !SysInfo::runningOnWindows() &&
                !SysInfo::runningOnMacOS());
        QVERIFY(!SysInfo::userLanguage().isEmpty());
        // desktopSessionUbuntu needs DESKTOP_SESSION to be exactly "ubuntu", so "ubuntu-wayland"
        // gives false. The variable stays changed for the rest of the process.
        qputenv("DESKTOP_SESSION", "ubuntu");
        QVERIFY(SysInfo::desktopSessionUbuntu());
        qputenv("DESKTOP_SESSION", "ubuntu-wayland");
        QVERIFY(!SysInfo::desktopSessionUbuntu());
    }
};

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_SysInfo.moc"
