/*
 * Unit tests of ConnectionStatistics: parsing sizes written with binary units into byte counts,
 * and its three constructors. The parser reports each rejected text with a critical message. The
 * test announces that message for each error row, so that Qt Test does not fail on it.
 */
#include "records/ConnectionStatistics.h"

#include <QtTest>

class TestConnectionStatistics : public QObject
{
    Q_OBJECT

private slots:
    void stringToValue_data();
    void stringToValue();
    void constructors();
};

void TestConnectionStatistics::stringToValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<bool>("parseError");

    QTest::newRow("bytes") << "512 B" << quint64(512) << false;
    QTest::newRow("zero bytes") << "0 B" << quint64(0) << false;
    // Units are powers of 1024, and the byte count is truncated, so 1.5 KiB is 1536 and 12.9 B is
    // 12.
    QTest::newRow("fraction of bytes truncated") << "12.9 B" << quint64(12) << false;
    QTest::newRow("KiB") << "1.5 KiB" << quint64(1536) << false;
    QTest::newRow("MiB") << "2 MiB" << quint64(2097152) << false;
    QTest::newRow("GiB") << "1 GiB" << quint64(1073741824) << false;
    QTest::newRow("TiB") << "1 TiB" << quint64(1099511627776ULL) << false;
    // Only the exact binary spellings are accepted: kB, a bare number and lower-case kib are all
    // errors.
    QTest::newRow("kB without i") << "3 kB" << quint64(0) << true;
    QTest::newRow("no unit") << "1234" << quint64(0) << true;
    QTest::newRow("lower-case unit") << "1 kib" << quint64(0) << true;
    // A non-numeric number before a known unit gives 0 without a critical message, unlike the
    // error rows.
    QTest::newRow("not a number") << "abc KiB" << quint64(0) << false;
    QTest::newRow("empty") << "" << quint64(0) << true;
    QTest::newRow("negative") << "-5 KiB" << quint64(0) << true;
    // Negative values, infinity and values too large for 64 bits are refused and give 0.
    QTest::newRow("too large") << "99999999999 TiB" << quint64(0) << true;
    QTest::newRow("infinite") << "inf B" << quint64(0) << true;
}

void TestConnectionStatistics::stringToValue()
{
    QFETCH(QString, text);
    QFETCH(quint64, value);
    QFETCH(bool, parseError);
    if (parseError)
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(QStringLiteral("ConnectionStatistics: Parse error, %1").arg(text)));
    QCOMPARE(ConnectionStatistics::stringToValue(text), value);
}

void TestConnectionStatistics::constructors()
{
    const ConnectionStatistics empty;
    QCOMPARE(empty.received(), quint64(0));
    QCOMPARE(empty.sent(), quint64(0));
    const ConnectionStatistics numbers(1024, 2048);
    QCOMPARE(numbers.received(), quint64(1024));
    QCOMPARE(numbers.sent(), quint64(2048));
    const ConnectionStatistics texts(QStringLiteral("1.5 KiB"), QStringLiteral("10 B"));
    QCOMPARE(texts.received(), quint64(1536));
    QCOMPARE(texts.sent(), quint64(10));
    // convert strips the given unit suffix and returns the rest as a float in that unit, or 0 when
    // the rest is not a number.
    QCOMPARE(ConnectionStatistics::convert(QStringLiteral("2.5 MiB"), QStringLiteral(" MiB")),
             2.5f);
    QCOMPARE(ConnectionStatistics::convert(QStringLiteral("x MiB"), QStringLiteral(" MiB")), 0.0f);
}

QTEST_GUILESS_MAIN(TestConnectionStatistics)
#include "tst_ConnectionStatistics.moc"
