// How a waiting killswitch or dns tool gets its command from the service: the words the
// service checked arrive unchanged, and anything that is not one whole command is refused.
#include "common/ToolStandby.h"

#include <QtTest>

class TestToolStandby : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusedWords_data();
    void refusedWords();
    void hostileData_data();
    void hostileData();
    void onlyTheExactOptionWaits();
};

// Words with blanks, line ends and characters outside ASCII, and empty words, must all come back
// unchanged after encode and then decode.
void TestToolStandby::roundTrip_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("kill switch") << QStringList{"enable", "all", "203.0.113.2", ""};
    // Three empty words must decode as three words, so an empty word is never lost.
    QTest::newRow("empty words") << QStringList{"", "", ""};
    QTest::newRow("blanks and line ends")
        << QStringList{"vpn", "/etc/resolv.conf@10.0.0.1, 10.0.0.2", "a\nb", " "};
    QTest::newRow("non-ASCII") << QStringList{QString::fromUtf8("ü€😀"), "reset"};
    QTest::newRow("one word") << QStringList{"reset"};
}

void TestToolStandby::roundTrip()
{
    QFETCH(QStringList, words);
    QByteArray data;
    QVERIFY(ToolStandby::encode(words, &data));
    QStringList decoded;
    QString error;
    QVERIFY2(ToolStandby::decode(data, &decoded, &error), qPrintable(error));
    QCOMPARE(decoded, words);
}

// encode refuses what its NUL-ended form cannot carry, and also a command too big for
// maxCommandSize.
void TestToolStandby::refusedWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("NUL inside a word") << QStringList{"disable", QStringLiteral("all") + QChar(0)};
    QTest::newRow("NUL alone") << QStringList{QString(QChar(0))};
    // A lone surrogate has no valid UTF-8 form.
    QTest::newRow("lone surrogate") << QStringList{"disable", QString(QChar(0xd800))};
    QTest::newRow("too long") << QStringList{"vpn", QString(ToolStandby::maxCommandSize, 'a')};
}

void TestToolStandby::refusedWords()
{
    QFETCH(QStringList, words);
    QByteArray data;
    QVERIFY(!ToolStandby::encode(words, &data));
}

// Each word must be valid UTF-8 followed by a NUL. Data that stops inside a word is refused, and
// so is data with a non-shortest or surrogate encoding.
void TestToolStandby::hostileData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("nothing: the service ended") << QByteArray();
    QTest::newRow("no final NUL") << QByteArray("disable\0all", 11);
    QTest::newRow("cut in a word") << QByteArray("disable\0al", 10);
    QTest::newRow("invalid UTF-8") << QByteArray("disable\0al\xffl\0", 12);
    QTest::newRow("overlong encoding of NUL") << QByteArray("disable\0\xc0\x80\0", 11);
    QTest::newRow("encoded surrogate") << QByteArray("dns\0\xed\xa0\x80\0", 8);
    // This is maxCommandSize letters and a NUL, one byte over the limit.
    QTest::newRow("too long") << QByteArray(ToolStandby::maxCommandSize, 'a') + '\0';
}

void TestToolStandby::hostileData()
{
    QFETCH(QByteArray, data);
    // The list is filled beforehand. Only the false result and the error text are checked, not
    // what is left in words.
    QStringList words{"left", "over"};
    QString error;
    QVERIFY(!ToolStandby::decode(data, &words, &error));
    QVERIFY(!error.isEmpty());
}

// Only a single argument that is exactly "--standby" makes the tool wait. Another word before or
// after it, an "=" form, or no arguments give false.
void TestToolStandby::onlyTheExactOptionWaits()
{
    QVERIFY(ToolStandby::isRequested({"--standby"}));
    QVERIFY(!ToolStandby::isRequested({"--standby", "enable"}));
    QVERIFY(!ToolStandby::isRequested({"enable", "--standby"}));
    QVERIFY(!ToolStandby::isRequested({"--standby="}));
    QVERIFY(!ToolStandby::isRequested({}));
}

QTEST_APPLESS_MAIN(TestToolStandby)
#include "tst_ToolStandby.moc"
