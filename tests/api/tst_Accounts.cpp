// Account records, tariff plans and the JSON envelope of login and feedback replies.
#include "LogCapture.h"
#include "api/Account.h"
#include "api/NetworkApiReply.h"
#include "api/TariffPlan.h"
#include "api/WireGuardAccount.h"

#include <QtTest>

class TestAccounts : public QObject
{
    Q_OBJECT

private slots:
    void wireGuardAccount_data();
    void wireGuardAccount();
    void wireGuardConfigFields();
    void account();
    void tariffPlans_data();
    void tariffPlans();
    void envelope_data();
    void envelope();
};

void TestAccounts::wireGuardAccount_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<quint64>("id");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("valid");
    // The id is read from a JSON number or from decimal text. A missing status stays empty and
    // does not make the account invalid.
    QTest::newRow("number") << QByteArray(R"({"data": {"id": 42, "status": "Active"}})")
                            << quint64(42) << "Active" << true;
    QTest::newRow("id as text") << QByteArray(R"({"data": {"id": "42", "status": "Active"}})")
                                << quint64(42) << "Active" << true;
    // Decimal text reaches the full quint64 range, here its maximum value.
    QTest::newRow("large id") << QByteArray(R"({"data": {"id": "18446744073709551615"}})")
                              << quint64(18446744073709551615ull) << "" << true;
    // Id 0 counts as invalid. So does any id that cannot be read, which also comes out as 0.
    QTest::newRow("id zero") << QByteArray(R"({"data": {"id": 0, "status": "Active"}})")
                             << quint64(0) << "Active" << false;
    QTest::newRow("id missing") << QByteArray(R"({"data": {"status": "Active"}})") << quint64(0)
                                << "Active" << false;
    QTest::newRow("id not a number")
        << QByteArray(R"({"data": {"id": "4x2"}})") << quint64(0) << "" << false;
    QTest::newRow("id is object") << QByteArray(R"({"data": {"id": {"a": 1}}})") << quint64(0) << ""
                                  << false;
    // Only the exact text Disabled makes an account invalid. The match is case-sensitive, so
    // disabled in lower case still passes.
    QTest::newRow("disabled") << QByteArray(R"({"data": {"id": 7, "status": "Disabled"}})")
                              << quint64(7) << "Disabled" << false;
    QTest::newRow("disabled lower case")
        << QByteArray(R"({"data": {"id": 7, "status": "disabled"}})") << quint64(7) << "disabled"
        << true;
    // Without a JSON object under data (an empty body, text that is not JSON, an id outside data,
    // or an array) every field keeps its default and the account is invalid.
    QTest::newRow("empty body") << QByteArray() << quint64(0) << "" << false;
    QTest::newRow("not json") << QByteArray("Unauthorized") << quint64(0) << "" << false;
    QTest::newRow("no data") << QByteArray(R"({"id": 5})") << quint64(0) << "" << false;
    QTest::newRow("data is array")
        << QByteArray(R"({"data": [1, 2]})") << quint64(0) << "" << false;
}

void TestAccounts::wireGuardAccount()
{
    QFETCH(QByteArray, body);
    QFETCH(quint64, id);
    QFETCH(QString, status);
    QFETCH(bool, valid);
    const WireGuardAccount account(body);
    QCOMPARE(account.id(), id);
    QCOMPARE(account.status(), status);
    QCOMPARE(account.isValid(), valid);
}

void TestAccounts::wireGuardConfigFields()
{
    // The wg_ip and wg_private_key fields fill the account's WireGuardConfig. A default account
    // and its config are both invalid.
    const WireGuardAccount account(
        QByteArray(R"({"data": {"id": 3, "username": "demo", "status": "Active",
        "updated": "u", "created": "c", "wg_ip": "10.66.66.2",
        "wg_private_key": "cHJpdmF0ZQ==", "wg_public_key": "cHVibGlj"}})"));
    QCOMPARE(account.userName(), QString("demo"));
    QCOMPARE(account.updated(), QString("u"));
    QCOMPARE(account.created(), QString("c"));
    QCOMPARE(account.wireGuardConfig().ip(), QString("10.66.66.2"));
    QCOMPARE(account.wireGuardConfig().privateKey(), QString("cHJpdmF0ZQ=="));
    QVERIFY(!WireGuardAccount().isValid());
    QVERIFY(!WireGuardAccount().wireGuardConfig().isValid());
    QCOMPARE(WireGuardAccount::objectName(), QString("WireGuardAccount"));
}

void TestAccounts::account()
{
    const WireGuardAccount source(QByteArray(
        R"({"data": {"id": 9, "username": "demo", "status": "Active", "updated": "u", "created": "c", "wg_ip": "10.0.0.2", "wg_private_key": "k", "wg_public_key": "p"}})"));
    // An Account built from a WireGuardAccount takes the id as its uuid text, so 9 gives "9", and
    // copies the profile fields. It has no email, no valid WireGuard data and no plan expiry.
    Account account(source);
    QCOMPARE(account.objectName(), QString("Account"));
    QCOMPARE(account.uuid(), QString("9"));
    QCOMPARE(account.userName(), QString("demo"));
    QCOMPARE(account.status(), QString("Active"));
    QCOMPARE(account.updated(), QString("u"));
    QCOMPARE(account.created(), QString("c"));
    QVERIFY(account.email().isEmpty());
    QVERIFY(!account.wireGuardConfig().isValid());
    QVERIFY(account.isValid());
    QVERIFY(account.planExpirationDateString().isEmpty());

    // Self-assignment must leave the fields intact, and copy-assignment keeps the objectName
    // Account.
    Account &self = account;
    account = self;
    QCOMPARE(account.uuid(), QString("9"));

    Account copy;
    copy = account;
    QCOMPARE(copy.userName(), QString("demo"));
    QCOMPARE(copy.objectName(), QString("Account"));

    // A failed request gives the default account: uuid "0", which still counts as valid.
    QCOMPARE(Account(WireGuardAccount()).uuid(), QString("0"));

    // clear leaves a null uuid and an invalid account, whereas the uuid "0" above still counts as
    // valid.
    account.clear();
    QVERIFY(!account.isValid());
    QVERIFY(account.uuid().isNull());
    QVERIFY(account.planExpirationDateString().isEmpty());
}

void TestAccounts::tariffPlans_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("names");
    // A plan with an empty price is dropped, and the others keep their order.
    QTest::newRow("three, one without price")
        << QByteArray(R"({"data": [{"id": 1, "name": "Monthly", "price": "9.99"},
                       {"id": 2, "name": "Weekly", "price": ""},
                       {"id": 3, "name": "Yearly", "price": "59.99"}]})")
        << QStringList({"Monthly", "Yearly"});
    // Only C survives. An id of 0 or below or a missing name drops an entry, and plain strings and
    // numbers in the list are skipped. An id given as text and a numeric price are both accepted.
    QTest::newRow("bad ids and names")
        << QByteArray(R"({"data": [{"id": 0, "name": "A", "price": "1"},
                       {"id": -1, "name": "B", "price": "1"}, {"id": 4, "price": "1"},
                       {"id": "5", "name": "C", "price": 2}, "text", 7]})")
        << QStringList({"C"});
    // Anything other than a list under data, including a body that fails to parse, gives no plans.
    QTest::newRow("data not a list") << QByteArray(R"({"data": {"id": 1}})") << QStringList();
    QTest::newRow("not json") << QByteArray("[") << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestAccounts::tariffPlans()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, names);
    QCOMPARE(TariffPlan::toStringList(TariffPlan::fromData(body)), names);
}

void TestAccounts::envelope_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("networkError");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("criticalLog");
    // result returns the given default only when a refusal has no usable message; a success gives
    // empty text.
    QTest::newRow("success") << QByteArray(R"({"success": true, "message": "success"})") << 0 << ""
                             << false;
    // One trailing full stop is cut from the message: "Wrong password." gives "Wrong password",
    // and "Wrong.." keeps one stop.
    QTest::newRow("one full stop")
        << QByteArray(R"({"success": false, "message": "Wrong password."})") << 0
        << "Wrong password" << false;
    QTest::newRow("two full stops")
        << QByteArray(R"({"success": false, "message": "Wrong.."})") << 0 << "Wrong." << false;
    // An empty body is an invalid reply with no critical log line, while unparseable text logs
    // one. An array parses but is not an object, so it is invalid without a log line.
    QTest::newRow("empty body") << QByteArray() << 0 << "Invalid reply" << false;
    QTest::newRow("not json") << QByteArray("<html>") << 0 << "Invalid reply" << true;
    QTest::newRow("array") << QByteArray("[1]") << 0 << "Invalid reply" << false;
    // With a network error, the body's message wins, and the network text is used only when there
    // is no message.
    QTest::newRow("network error with message")
        << QByteArray(R"({"success": false, "message": "Invalid username or password."})") << 204
        << "Invalid username or password" << false;
    QTest::newRow("network error without message")
        << QByteArray(R"({"success": false})") << 204 << "network text" << false;
    QTest::newRow("network error, empty body") << QByteArray() << 99 << "network text" << false;
    QTest::newRow("success without message")
        << QByteArray(R"({"success": true})") << 0 << "" << false;
    QTest::newRow("failure without message")
        << QByteArray(R"({"success": false, "code": 3})") << 0 << "no reason" << false;

    // Only the JSON value true is a success; a refusal always carries a reason.
    QTest::newRow("refused, nothing else")
        << QByteArray(R"({"success":false})") << 0 << "no reason" << false;
    // A refusal whose message is missing, empty, blank, a lone full stop or an object gives the
    // default reason, while a number is turned into its text.
    QTest::newRow("refused, message a full stop")
        << QByteArray(R"({"success": false, "message": "."})") << 0 << "no reason" << false;
    QTest::newRow("refused, message blank")
        << QByteArray(R"({"success": false, "message": " \t "})") << 0 << "no reason" << false;
    QTest::newRow("refused, message empty")
        << QByteArray(R"({"success": false, "message": ""})") << 0 << "no reason" << false;
    QTest::newRow("refused, message an object")
        << QByteArray(R"({"success": false, "message": {"text": "x"}})") << 0 << "no reason"
        << false;
    QTest::newRow("refused, message a number")
        << QByteArray(R"({"success": false, "message": 42})") << 0 << "42" << false;
    // Only the JSON value true counts as success. The text "true", the number 1 and null are all
    // refusals, so a message such as success is then returned as the reason.
    QTest::newRow("success as text")
        << QByteArray(R"({"success": "true"})") << 0 << "no reason" << false;
    QTest::newRow("success as text, message")
        << QByteArray(R"({"success": "true", "message": "success"})") << 0 << "success" << false;
    QTest::newRow("success as number")
        << QByteArray(R"({"success": 1})") << 0 << "no reason" << false;
    QTest::newRow("success null") << QByteArray(R"({"success": null})") << 0 << "no reason"
                                  << false;
    QTest::newRow("success missing")
        << QByteArray(R"({"message": ""})") << 0 << "no reason" << false;
    QTest::newRow("success missing, message")
        << QByteArray(R"({"message": "Try later."})") << 0 << "Try later" << false;
    // A success member nested under data is not seen.
    QTest::newRow("success nested")
        << QByteArray(R"({"data": {"success": true}})") << 0 << "no reason" << false;
    // An object with no members counts as an invalid reply, while an object with any member is
    // read as a refusal.
    QTest::newRow("empty object") << QByteArray("{}") << 0 << "Invalid reply" << false;
    // A top-level scalar or a cut-off object fails to parse and logs a critical line, like other
    // text that is not JSON.
    QTest::newRow("top-level true") << QByteArray("true") << 0 << "Invalid reply" << true;
    QTest::newRow("top-level text") << QByteArray(R"("success")") << 0 << "Invalid reply" << true;
    QTest::newRow("cut off") << QByteArray(R"({"success": true)") << 0 << "Invalid reply" << true;
    // A network error overrides success: true. The result is the network text unless a message is
    // present.
    QTest::newRow("network error despite success")
        << QByteArray(R"({"success": true})") << 204 << "network text" << false;
    QTest::newRow("network error despite success, message")
        << QByteArray(R"({"success": true, "message": "success"})") << 204 << "success" << false;

    // A message of one MiB is cut to maxMessageLength - 1 characters plus an ellipsis, so the
    // result is exactly maxMessageLength long. A message of exactly that length is kept whole.
    const QByteArray huge(1 << 20, 'x');
    QTest::newRow("huge message")
        << QByteArray(R"({"success": false, "message": ")") + huge + R"("})" << 0
        << QString(NetworkApiReply::maxMessageLength - 1, QLatin1Char('x')) + QChar(0x2026)
        << false;
    QTest::newRow("message at the limit")
        << QByteArray(R"({"success": false, "message": ")") +
               QByteArray(NetworkApiReply::maxMessageLength, 'y') + R"("})"
        << 0 << QString(NetworkApiReply::maxMessageLength, QLatin1Char('y')) << false;
}

void TestAccounts::envelope()
{
    QFETCH(QByteArray, body);
    QFETCH(int, networkError);
    QFETCH(QString, result);
    QFETCH(bool, criticalLog);
    // Collects the log lines written while the reply is parsed, so the critical lines can be
    // checked.
    LogCapture log;
    const NetworkApiReply reply(body, networkError, "network text");
    QCOMPARE(reply.result("no reason"), result);
    // Checked only without a network error, because a network error gives a failure text even when
    // the body says success.
    if (networkError == 0)
        QCOMPARE(reply.success(), result.isEmpty());
    QCOMPARE(reply.hasNetworkError(), networkError != 0);
    QCOMPARE(!log.criticals().isEmpty(), criticalLog);
    if (criticalLog)
        QVERIFY(log.criticals().first().startsWith(
            "NetworkReply: Cannot parse JSON document. Error: '"));
    // code is read from the body's code member, and a body without success still counts as a valid
    // document.
    const NetworkApiReply withCode(QByteArray(R"({"code": 42})"), 0, QString());
    QCOMPARE(withCode.code(), 42);
    QVERIFY(withCode.docIsValid());
    // A network error without any text still reports a failure.
    const NetworkApiReply silent(body, 99, QString());
    QVERIFY(!silent.result("no reason").isEmpty());
}

QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_Accounts.moc"
