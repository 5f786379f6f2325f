/*
 * Unit tests of SpeedInfo, which turns a byte count into a number text, a unit and the two joined.
 * The table walks every unit boundary up to the largest count. The other tests check the order of
 * the change signals on setValue, and that clear resets the texts without signalling.
 */
#include "records/SpeedInfo.h"

#include <QSignalSpy>
#include <QtTest>

class TestSpeedInfo : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void setValueEmitsInOrder();
    void clearIsSilent();
};

void TestSpeedInfo::texts_data()
{
    QTest::addColumn<quint64>("count");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dimension");
    QTest::addColumn<QString>("readable");

    // Zero is written with no unit and no decimal, and counts below 1024 are shown as whole bytes
    // without a decimal.
    QTest::newRow("zero") << quint64(0) << "0"
                          << ""
                          << "0";
    QTest::newRow("one byte") << quint64(1) << "1"
                              << "B"
                              << "1B";
    QTest::newRow("1023") << quint64(1023) << "1023"
                          << "B"
                          << "1023B";
    QTest::newRow("1024") << quint64(1024) << "1.0"
                          << "KiB"
                          << "1.0KiB";
    QTest::newRow("1536") << quint64(1536) << "1.5"
                          << "KiB"
                          << "1.5KiB";
    // The number is rounded to one decimal first: what would read 1024.0 of a unit reads
    // 1.0 of the next one.
    QTest::newRow("last that reads KiB") << quint64(1048524) << "1023.9"
                                         << "KiB"
                                         << "1023.9KiB";
    // 1048525 / 1024 is about 1023.950, which rounds to 1024.0 and so reads 1.0 MiB. 1048524 gives
    // about 1023.949 and stays 1023.9 KiB. The same cut comes before GiB and before TiB.
    QTest::newRow("first that rounds to 1024 KiB") << quint64(1048525) << "1.0"
                                                   << "MiB"
                                                   << "1.0MiB";
    QTest::newRow("just below MiB") << quint64(1048575) << "1.0"
                                    << "MiB"
                                    << "1.0MiB";
    QTest::newRow("MiB") << quint64(1048576) << "1.0"
                         << "MiB"
                         << "1.0MiB";
    QTest::newRow("last that reads MiB") << quint64(1073689395ULL) << "1023.9"
                                         << "MiB"
                                         << "1023.9MiB";
    QTest::newRow("first that rounds to 1024 MiB") << quint64(1073689396ULL) << "1.0"
                                                   << "GiB"
                                                   << "1.0GiB";
    QTest::newRow("just below GiB") << quint64(1073741823ULL) << "1.0"
                                    << "GiB"
                                    << "1.0GiB";
    QTest::newRow("GiB") << quint64(1073741824ULL * 3) << "3.0"
                         << "GiB"
                         << "3.0GiB";
    QTest::newRow("last that reads GiB") << quint64(1099457940684ULL) << "1023.9"
                                         << "GiB"
                                         << "1023.9GiB";
    QTest::newRow("first that rounds to 1024 GiB") << quint64(1099457940685ULL) << "1.0"
                                                   << "TiB"
                                                   << "1.0TiB";
    QTest::newRow("just below TiB") << quint64(1099511627775ULL) << "1.0"
                                    << "TiB"
                                    << "1.0TiB";
    QTest::newRow("TiB") << quint64(1099511627776ULL) << "1.0"
                         << "TiB"
                         << "1.0TiB";
    // TiB is the largest unit, so 2^50 bytes reads 1024.0 TiB instead of moving on.
    QTest::newRow("1024 TiB stays in TiB") << quint64(1125899906842624ULL) << "1024.0"
                                           << "TiB"
                                           << "1024.0TiB";
    // 2^64 - 1 bytes divided by 2^40 is just under 16777216, which rounds to 16777216.0.
    QTest::newRow("largest") << quint64(~0ULL) << "16777216.0"
                             << "TiB"
                             << "16777216.0TiB";
}

void TestSpeedInfo::texts()
{
    QFETCH(quint64, count);
    QFETCH(QString, value);
    QFETCH(QString, dimension);
    QFETCH(QString, readable);
    const SpeedInfo info(count);
    QCOMPARE(info.value(), value);
    QCOMPARE(info.dimension(), dimension);
    QCOMPARE(info.readableString(), readable);
    // bytesToHumanView gives the same text as readableString, and sizeToString with false gives
    // the number without its unit.
    QCOMPARE(SpeedInfo::bytesToHumanView(count), readable);
    QCOMPARE(SpeedInfo::sizeToString(count, false), value);
}

void TestSpeedInfo::setValueEmitsInOrder()
{
    SpeedInfo info;
    QStringList order;
    connect(&info, &SpeedInfo::dimensionChanged, this,
            [&](const QString &t) { order << "d:" + t; });
    connect(&info, &SpeedInfo::readableStringChanged, this,
            [&](const QString &t) { order << "r:" + t; });
    connect(&info, &SpeedInfo::valueChanged, this, [&](const QString &t) { order << "v:" + t; });
    // Each setValue emits dimension, readable text and value in that order. A second call with the
    // same count emits all three again.
    info.setValue(1536);
    info.setValue(1536);
    QCOMPARE(order, (QStringList{"d:KiB", "r:1.5KiB", "v:1.5", "d:KiB", "r:1.5KiB", "v:1.5"}));
}

void TestSpeedInfo::clearIsSilent()
{
    SpeedInfo info(4096);
    QSignalSpy value(&info, &SpeedInfo::valueChanged);
    // clear returns the texts to those of zero, with an empty dimension, and emits no
    // valueChanged.
    info.clear();
    QCOMPARE(value.count(), 0);
    QCOMPARE(info.value(), QStringLiteral("0"));
    QCOMPARE(info.readableString(), QStringLiteral("0"));
    QCOMPARE(info.dimension(), QString());
}

QTEST_GUILESS_MAIN(TestSpeedInfo)
#include "tst_SpeedInfo.moc"
