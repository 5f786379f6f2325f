/*
 * Checks that Message reads a status line: a lowercase "started:" or "finished:" at the very start
 * gives state 1 or 2, and any other line leaves state 0 and the message invalid. The rest is split
 * at commas; the rows expect the tag from the last field, the status from the second of three or
 * more fields, and the run from the first. run() tells a line without a run field (noRun) from a
 * run field that is not a plain decimal of at most twelve digits (badRun).
 */
#include "service/Message.h"

#include <QtTest>

class TestMessage : public QObject
{
    Q_OBJECT

private slots:
    void statusLines_data();
    void statusLines();
    void runNumbers_data();
    void runNumbers();
    void copies();
};

void TestMessage::statusLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("state");
    QTest::addColumn<uint>("status");
    QTest::addColumn<QString>("tag");

    // A single field is the tag alone, leaving status 0.
    QTest::newRow("started, tag alone") << "started:openvpn" << 1 << 0u << "openvpn";
    QTest::newRow("finished with status") << "finished:a,3,dns" << 2 << 3u << "dns";
    // A status that does not read as an unsigned number becomes 0 and does not make the line
    // invalid.
    QTest::newRow("status not a number") << "finished:a,x,dns" << 2 << 0u << "dns";
    QTest::newRow("prefix alone") << "started:" << 1 << 0u << "";
    QTest::newRow("service line") << "started:12,0,wireguard-service" << 1 << 0u
                                  << "wireguard-service";
    QTest::newRow("refusal") << "started:0,1,killswitch" << 1 << 1u << "killswitch";
    QTest::newRow("exit after signal") << "finished:4,137,openvpn" << 2 << 137u << "openvpn";
    // With five fields, the empty second field gives status 0, the 7 in the third is ignored, and
    // the tag is still the last field.
    QTest::newRow("empty fields count") << "finished:,,7,,dns" << 2 << 0u << "dns";
    QTest::newRow("empty tag") << "finished:1,2," << 2 << 2u << "";
    QTest::newRow("negative status") << "finished:1,-1,dns" << 2 << 0u << "dns";
    // 99999999999 is beyond the range of uint and becomes 0, as does -1.
    QTest::newRow("status too large") << "finished:1,99999999999,dns" << 2 << 0u << "dns";
    // Prefix matching is case-sensitive and anchored at the start.
    QTest::newRow("capital S") << "Started:1,0,dns" << 0 << 0u << "";
    QTest::newRow("prefix later in the line") << "x started:1,0,dns" << 0 << 0u << "";
    QTest::newRow("other text") << "hello" << 0 << 0u << "";
    QTest::newRow("empty") << "" << 0 << 0u << "";
    // A prefix repeated inside the tag field is stripped too, leaving dns.
    QTest::newRow("prefix inside a field is removed")
        << "started:1,0,started:dns" << 1 << 0u << "dns";
}

void TestMessage::statusLines()
{
    QFETCH(QString, line);
    QFETCH(int, state);
    QFETCH(uint, status);
    QFETCH(QString, tag);

    const Message message(line);
    QCOMPARE(message.state(), state);
    QCOMPARE(message.status(), status);
    QCOMPARE(message.tagName(), tag);
    QCOMPARE(message.isValid(), state != 0);
    QCOMPARE(message.isStarted(), state == 1);
    QCOMPARE(message.isFinished(), state == 2);
    // The rows expect id 1 for every valid line and 0 otherwise.
    QCOMPARE(message.id(), state != 0 ? qint64(1) : qint64(0));
}

void TestMessage::runNumbers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("run");
    const qint64 none = Message::noRun;
    const qint64 bad = Message::badRun;
    QTest::newRow("started") << "started:12,0,wireguard-service" << qint64(12);
    QTest::newRow("finished") << "finished:4,137,openvpn" << qint64(4);
    QTest::newRow("refusal") << "started:0,1,killswitch" << qint64(0);
    // Twelve digits is the longest run accepted; the thirteen-digit row below gives badRun.
    QTest::newRow("largest") << "finished:999999999999,0,dns" << qint64(999999999999);
    QTest::newRow("tag alone") << "started:openvpn" << none;
    QTest::newRow("two fields") << "finished:3,dns" << none;
    QTest::newRow("prefix alone") << "started:" << none;
    // Without a status prefix there is no run at all, rather than a bad one.
    QTest::newRow("not a status line") << "hello,1,dns" << none;
    QTest::newRow("letters") << "finished:a,3,dns" << bad;
    // An empty first field in a line with enough fields is a bad run.
    QTest::newRow("empty") << "finished:,,7,,dns" << bad;
    QTest::newRow("negative") << "finished:-4,0,dns" << bad;
    QTest::newRow("plus sign") << "finished:+4,0,dns" << bad;
    QTest::newRow("blank before") << "finished: 4,0,dns" << bad;
    QTest::newRow("blank after") << "finished:4 ,0,dns" << bad;
    QTest::newRow("hexadecimal") << "finished:0x4,0,dns" << bad;
    QTest::newRow("too long") << "finished:9999999999999,0,dns" << bad;
    // A digit outside ASCII is rejected.
    QTest::newRow("other digits") << QString::fromUtf8("finished:\u0663,0,dns") << bad;
    // An embedded zero byte makes the field unreadable instead of ending it after "4".
    QTest::newRow("zero byte") << QStringLiteral("finished:4") + QChar(0) + QStringLiteral(",0,dns")
                               << bad;
}

void TestMessage::runNumbers()
{
    QFETCH(QString, line);
    QFETCH(qint64, run);
    QCOMPARE(Message(line).run(), run);
}

void TestMessage::copies()
{
    const Message original(QStringLiteral("finished:1,5,dns"));
    Message copy;
    QVERIFY(!copy.isValid());
    // Assignment copies every parsed field, including status, id and run.
    copy = original;
    QCOMPARE(copy.tagName(), QStringLiteral("dns"));
    QCOMPARE(copy.status(), 5u);
    QCOMPARE(copy.id(), qint64(1));
    QCOMPARE(copy.run(), qint64(1));
    QVERIFY(copy.isFinished());
    // objectName is static and returns the type's name.
    QCOMPARE(Message::objectName(), QStringLiteral("Message"));
}

QTEST_GUILESS_MAIN(TestMessage)
#include "tst_Message.moc"
