// The persistent protection flags: file, group and keys, write-on-change, reading back.
#include "protection/StatusFileWriter.h"
#include "protection/StatusSettings.h"

#include <QFileInfo>
#include <QLockFile>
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
    void writesLeaveTheCallerAtOnce();
    void latestChangeWins();
    void whenWritten_data();
    void whenWritten();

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
    settings.waitForWritten(); // the file is written off the calling thread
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

// The file is written by the writer thread: while the settings file's lock is held (as a
// QSettings write of it holds it), a change returns at once, is in effect for readers of
// this process, and reaches the file once the lock is gone.
void tst_StatusSettings::writesLeaveTheCallerAtOnce()
{
    StatusSettings settings;
    settings.waitForWritten();
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(1000));
    settings.setKillswitchActivated(true);
    QVERIFY(settings.killswitchActivated());
    QVERIFY(!QSettings(m_fileName, QSettings::IniFormat)
                 .value(QStringLiteral("Protection/killswitchActivated"))
                 .toBool());
    lock.unlock();
    settings.waitForWritten();
    QVERIFY(QSettings(m_fileName, QSettings::IniFormat)
                .value(QStringLiteral("Protection/killswitchActivated"))
                .toBool());
    QVERIFY(StatusSettings().killswitchActivated());
}

// Many changes in a row: every new reader sees the latest state, and the file ends with the
// last one.
void tst_StatusSettings::latestChangeWins()
{
    StatusSettings settings;
    for (int round = 0; round < 50; ++round) {
        const bool on = round % 2 == 0;
        settings.setKillswitchActivated(on);
        settings.setDnsActivated(!on);
        const StatusSettings reader;
        QCOMPARE(reader.killswitchActivated(), on);
        QCOMPARE(reader.dnsActivated(), !on);
    }
    settings.setKillswitchActivated(true);
    settings.reset();
    QVERIFY(StatusSettings().empty());
    settings.setDnsActivated(true);
    StatusFileWriter::instance().waitForWritten();
    QSettings raw(m_fileName, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("Protection/dnsActivated")).toBool(), true);
    QCOMPARE(raw.value(QStringLiteral("Protection/killswitchActivated")).toBool(), false);
}

void tst_StatusSettings::whenWritten_data()
{
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("contextGone");
    QTest::newRow("nothing pending: at once") << false << false;
    QTest::newRow("pending: once the file holds the change") << true << false;
    QTest::newRow("pending, context gone: never") << true << true;
}

// What waits for the file: it runs on this thread, only once the change is in the file,
// and not at all when the object it belongs to is gone.
void tst_StatusSettings::whenWritten()
{
    QFETCH(bool, pending);
    QFETCH(bool, contextGone);
    StatusSettings settings;
    settings.waitForWritten();
    QLockFile lock(m_fileName + QStringLiteral(".lock"));
    if (pending) {
        QVERIFY(lock.tryLock(1000));
        settings.setKillswitchActivated(true);
    }
    auto *context = new QObject;
    int runs = 0;
    bool inFile = false;
    QThread *thread = nullptr;
    settings.whenWritten(context, [&] {
        ++runs;
        thread = QThread::currentThread();
        inFile = QSettings(m_fileName, QSettings::IniFormat)
                     .value(QStringLiteral("Protection/killswitchActivated"))
                     .toBool();
    });
    QCOMPARE(runs, pending ? 0 : 1);
    if (!pending) {
        delete context;
        return;
    }
    QTest::qWait(200);
    QCOMPARE(runs, 0);
    if (contextGone)
        delete context;
    lock.unlock();
    settings.waitForWritten();
    if (contextGone) {
        QTest::qWait(200);
        QCOMPARE(runs, 0);
        return;
    }
    QTRY_COMPARE(runs, 1);
    QCOMPARE(thread, QThread::currentThread());
    QVERIFY(inFile);
    delete context;
}

QTEST_GUILESS_MAIN(tst_StatusSettings)
#include "tst_StatusSettings.moc"
