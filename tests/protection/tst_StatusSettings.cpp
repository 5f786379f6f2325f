// The persistent protection flags: file, group and keys, write-on-change, reading back.
#include "protection/StatusSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QtTest>

class tst_StatusSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void flagsAreStoredAndReadBack();
    void unchangedValueDoesNotTouchFile();
    void resetEmptiesFile();

private:
    QString m_fileName;
};

void tst_StatusSettings::init()
{
    StatusSettings settings;
    settings.reset();
    m_fileName = settings.fileName();
}

void tst_StatusSettings::flagsAreStoredAndReadBack()
{
    QVERIFY(m_fileName.endsWith(QStringLiteral("/VPN/Varnel VPN-status.conf")));
    {
        StatusSettings settings;
        QCOMPARE(settings.killswitchActivated(), false);
        QCOMPARE(settings.dnsActivated(), false);
        settings.setKillswitchActivated(true);
        settings.setDnsActivated(true);
    }
    QSettings raw(m_fileName, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("Protection/killswitchActivated")).toBool(), true);
    QCOMPARE(raw.value(QStringLiteral("Protection/dnsActivated")).toBool(), true);

    StatusSettings again;
    QCOMPARE(again.killswitchActivated(), true);
    QCOMPARE(again.dnsActivated(), true);
    again.setDnsActivated(false);
    QCOMPARE(StatusSettings().dnsActivated(), false);
    QCOMPARE(StatusSettings().killswitchActivated(), true);
}

void tst_StatusSettings::unchangedValueDoesNotTouchFile()
{
    StatusSettings settings;
    settings.setKillswitchActivated(false);
    settings.setDnsActivated(false);
    QVERIFY(!QFileInfo::exists(m_fileName) || settings.empty());

    settings.setKillswitchActivated(true);
    const QDateTime written = QFileInfo(m_fileName).lastModified();
    QTest::qWait(1100);
    settings.setKillswitchActivated(true);
    QCOMPARE(QFileInfo(m_fileName).lastModified(), written);
}

void tst_StatusSettings::resetEmptiesFile()
{
    StatusSettings settings;
    settings.setKillswitchActivated(true);
    QVERIFY(!settings.empty());
    settings.reset();
    QVERIFY(settings.empty());
    QCOMPARE(StatusSettings().killswitchActivated(), false);
}

QTEST_GUILESS_MAIN(tst_StatusSettings)
#include "tst_StatusSettings.moc"
