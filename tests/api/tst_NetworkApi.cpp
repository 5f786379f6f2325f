// The API engine against the real local development backend over HTTPS.
#include "DevBackend.h"
#include "LogCapture.h"
#include "api/NetworkApi.h"
#include "base/NetworkUtils.h"

#include <QTcpServer>
#include <QtTest>

namespace {
// Three servers, two of them in DE and de, which differ only in case. The serverList test expects
// the log to count them as 2 countries.
const QByteArray feedText = R"(<?xml version="1.0"?>
<serverinfo>
  <server visible="1" status="1" cpu="1.00" capacity="10" ip="192.0.2.1" name="de1.example" city="Berlin" country="DE"/>
  <server visible="1" status="1" cpu="1.00" capacity="10" ip="192.0.2.2" name="de2.example" city="Bonn" country="de"/>
  <server visible="1" status="1" cpu="1.00" capacity="10" ip="192.0.2.3" name="nl1.example" city="Delft" country="NL"/>
</serverinfo>
)";

// Collects the results of the API signals.
struct Results
{
    // Each lambda is connected with api as its context, so the connections end when api is
    // destroyed. Results pile up in the lists in arrival order.
    explicit Results(NetworkApi *api)
    {
        QObject::connect(api, &NetworkApi::requestCurrentIpAddressFinished, api,
                         [this](const Location &location) {
                             // Each location is reduced to "ip|code", so an empty location shows
                             // as "|".
                             locations.append(location.ip() + "|" + location.countryCode());
                         });
        QObject::connect(api, &NetworkApi::requestServerListFinished, api,
                         [this](const Servers &list) { serverLists.append(list); });
        QObject::connect(api, &NetworkApi::apiRequestWireGuardAccountFinished, api,
                         [this](const WireGuardAccount &account) { accounts.append(account); });
        QObject::connect(api, &NetworkApi::requestLoginFinished, api,
                         [this](const QString &text) { logins.append(text); });
    }
    // The number of results of all kinds, used to wait for several different replies at once.
    int total() const
    {
        return locations.size() + serverLists.size() + accounts.size() + logins.size();
    }
    QStringList locations;
    QList<Servers> serverLists;
    QList<WireGuardAccount> accounts;
    QStringList logins;
};

// Listening on port 0 lets the system pick a free port. The server is destroyed on return, leaving
// a port nothing listens on.
int closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort(); // closed again when the server goes
}
} // namespace

// One backend serves the whole run. init points every service host and the CA file at it and
// resets it before each test. m_log spans all tests so cleanupTestCase can check every line
// logged.
class TestNetworkApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void maskedUrl_data();
    void maskedUrl();
    void maskServerNames_data();
    void maskServerNames();
    void addresses();
    void currentIpAddress();
    void serverList();
    void serverListReplies_data();
    void serverListReplies();
    void geoIpReplies_data();
    void geoIpReplies();
    void wireGuardData();
    void login_data();
    void login();
    void spacedCredentials();
    void networkError();
    void untrustedCertificate();
    void disableNewRequests();
    void tariffPlans();
    void timeoutAfterRequestInterval();

private:
    DevBackend m_backend;
    // Created in initTestCase and deleted in cleanupTestCase, so it captures every test's log
    // lines.
    LogCapture *m_log = nullptr;
    // The backend's host and port, which must never appear in any log line.
    QString m_host;
};

void TestNetworkApi::initTestCase()
{
    // Four users: a normal one, one whose name holds /, ? and #, one with inner and outer white
    // space in both name and password, and a disabled one.
    QJsonObject users;
    users.insert("demo", QJsonObject{{"password", "demo pw:1"},
                                     {"id", 1001},
                                     {"status", "Active"},
                                     {"created", "c"},
                                     {"updated", "u"},
                                     {"wg_ip", "10.66.66.2"},
                                     {"wg_private_key", "cHJpdg=="},
                                     {"wg_public_key", "cHVi"}});
    users.insert("we/ird?na#me", QJsonObject{{"password", "x"},
                                             {"id", 77},
                                             {"status", "Active"},
                                             {"created", "c"},
                                             {"updated", "u"},
                                             {"wg_ip", "10.66.66.9"},
                                             {"wg_private_key", "a"},
                                             {"wg_public_key", "b"}});
    users.insert("  spaced  user ", QJsonObject{{"password", " two  spaces\t "},
                                                {"id", 88},
                                                {"status", "Active"},
                                                {"created", "c"},
                                                {"updated", "u"},
                                                {"wg_ip", "10.66.66.8"},
                                                {"wg_private_key", "a"},
                                                {"wg_public_key", "b"}});
    users.insert("off", QJsonObject{{"password", "off"},
                                    {"id", 5},
                                    {"status", "Disabled"},
                                    {"created", "c"},
                                    {"updated", "u"},
                                    {"wg_ip", "1"},
                                    {"wg_private_key", "a"},
                                    {"wg_public_key", "b"}});
    m_backend.writeUsers(users);
    QString reason;
    QVERIFY2(m_backend.start(feedText, &reason), qPrintable(reason));
    m_host = QString("127.0.0.1:%1").arg(m_backend.port());
    m_log = new LogCapture;
}

void TestNetworkApi::init()
{
    // Set again before every test because networkError and untrustedCertificate change the hosts
    // and the CA file.
    const QString host = QString("127.0.0.1:%1").arg(m_backend.port());
    NetworkUtils::setServiceHosts(host, host, host);
    NetworkUtils::setCaCertificateFile(m_backend.caPath());
    QVERIFY(m_backend.reset());
}

void TestNetworkApi::cleanupTestCase()
{
    // No log line of the whole run names the service's host or an address scheme.
    const QStringList lines = m_log->all();
    delete m_log;
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(m_host), qPrintable(line));
        QVERIFY2(!line.contains("https://"), qPrintable(line));
        // Neither the backend address, any https address nor the demo password may show up in the
        // whole run's log.
        QVERIFY2(!line.contains("demo pw"), qPrintable(line));
    }
}

void TestNetworkApi::maskedUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("label");
    // Known addresses map to fixed labels and anything else to "***". The upper-case row shows
    // that path matching is case-sensitive.
    QTest::newRow("geoip") << NetworkUtils::geoIp() << "GEO IP";
    QTest::newRow("feed") << NetworkUtils::serverList() << "Serverlist";
    QTest::newRow("feedback") << NetworkUtils::feedback() << "Feedback";
    // An accounts path other than the private one gives "Account", while the private address gives
    // "Accounts".
    QTest::newRow("accounts") << "https://h/v3_1/accounts/x"
                              << "Account";
    QTest::newRow("private") << NetworkUtils::apiWireguardData("demo") << "Accounts";
    QTest::newRow("login") << NetworkUtils::validateLogin() << "Login";
    QTest::newRow("products") << NetworkUtils::urlString2("products") << "Tariff plans";
    QTest::newRow("other") << "https://h/else"
                           << "***";
    QTest::newRow("case matters") << "https://h/V3/GEOIP"
                                  << "***";
}

void TestNetworkApi::maskedUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, label);
    QCOMPARE(NetworkUtils::maskedUrl(url), label);
}

void TestNetworkApi::maskServerNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    // An empty text stays empty. The feedback address keeps only its path, the login address
    // becomes a fixed label, and an http address loses its scheme.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("feedback address")
        << QString("Error transferring %1 - server replied: Bad").arg(NetworkUtils::feedback())
        << "Error transferring /api/feedback - server replied: Bad";
    QTest::newRow("login address")
        << QString("Error transferring %1 - x").arg(NetworkUtils::validateLogin())
        << "Error transferring API LOGIN URL - x";
    QTest::newRow("plain http") << "at http://elsewhere/x"
                                << "at elsewhere/x";
    // Removing the host leaves two spaces, which come out as one. A run of three spaces comes out
    // as two.
    QTest::newRow("double space") << QString("a %1 b").arg(m_host) << "a b";
    QTest::newRow("three spaces") << "a   b"
                                  << "a  b";
}

void TestNetworkApi::maskServerNames()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(NetworkUtils::maskServerNames(text), masked);
}

void TestNetworkApi::addresses()
{
    QCOMPARE(NetworkUtils::scheme(), QString("https://"));
    // All addresses are built from the host set in init, with an https scheme.
    QCOMPARE(NetworkUtils::geoIp(), QString("https://%1/v3/geoip").arg(m_host));
    QCOMPARE(NetworkUtils::serverList(), QString("https://%1/feeds/serverinfo.xml").arg(m_host));
    QCOMPARE(NetworkUtils::validateLogin(), NetworkUtils::urlString2("accounts/validate"));
    QCOMPARE(NetworkUtils::urlString2("feedback"), NetworkUtils::feedback());
    QCOMPARE(NetworkUtils::apiWireguardData(),
             QString("https://%1/v3_1/private/accounts").arg(m_host));
    // The login is one path segment, whatever it holds.
    const QUrl url(NetworkUtils::apiWireguardData("a/b?c#d"));
    // The login is encoded as one path segment: / becomes %2F, ? becomes %3F and # becomes %23, so
    // nothing spills into the query or fragment.
    QCOMPARE(url.path(QUrl::FullyEncoded), QString("/v3_1/private/accounts/a%2Fb%3Fc%23d"));
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    QVERIFY(url.toString().startsWith(NetworkUtils::apiWireguardData()));
    QCOMPARE(NetworkUtils::apiKey().size(), 68);
    QCOMPARE(NetworkUtils::apiKey2().size(), 60);
    QNetworkRequest request;
    // An empty token falls back to apiKey. A given value is used as the whole header.
    NetworkUtils::addBearerAuthHeader(request, QString());
    QCOMPARE(request.rawHeader("Authorization"), "Bearer " + NetworkUtils::apiKey().toUtf8());
    NetworkUtils::addBearerAuthHeader(request, "Token x");
    QCOMPARE(request.rawHeader("Authorization"), QByteArray("Token x"));
    // Overwrites the previous header with one built from apiKey2.
    NetworkUtils::addBearerAuthHeader2(request);
    QCOMPARE(request.rawHeader("Authorization"), "Bearer " + NetworkUtils::apiKey2().toUtf8());
    NetworkUtils::addStandardHeaders(request);
    QCOMPARE(request.rawHeader("Accept"), QByteArray("application/json"));
    QCOMPARE(request.rawHeader("Content-Type"), QByteArray("application/json"));
}

void TestNetworkApi::currentIpAddress()
{
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    api.requestCurrentIpAddress();
    QTRY_COMPARE_WITH_TIMEOUT(results.locations.size(), 1, 10000);
    QCOMPARE(results.locations.first(), QString("127.0.0.1|DE"));
    QVERIFY(m_log->contains("NetworkApi: Request 'GEO IP', IP: 127.0.0.1 (DE)"));
}

void TestNetworkApi::serverList()
{
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    // doRequests issues both the server list and the GEO IP request, which is why the test waits
    // for both.
    api.doRequests();
    QTRY_COMPARE_WITH_TIMEOUT(results.serverLists.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(results.locations.size(), 1, 10000);
    // Server addresses come back in feed order, and servers() holds the same list that was
    // emitted.
    QCOMPARE(Server::serverList(results.serverLists.first()),
             QStringList({"192.0.2.1", "192.0.2.2", "192.0.2.3"}));
    QCOMPARE(api.servers(), results.serverLists.first());
    QVERIFY(m_log->contains("NetworkApi: Request 'Serverlist', 3 servers in 2 countries"));
}

void TestNetworkApi::serverListReplies_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("servers");
    QTest::addColumn<bool>("warning");
    QTest::newRow("http error") << "fail" << QString() << 0 << true;
    QTest::newRow("truncated xml") << "malformed" << QString() << 0 << false;
    QTest::newRow("empty body") << "empty" << QString() << 0 << false;
    // Text after a NUL character is ignored, so the three servers still parse.
    QTest::newRow("text after nul ignored")
        << "body" << QString::fromUtf8(feedText) + QChar(0) + "<garbage><server" << 3 << false;
    // A NUL placed where the third server element begins leaves unfinished XML before it, and no
    // servers are returned at all.
    QTest::newRow("nul cuts the feed")
        << "body"
        << QString::fromUtf8(feedText).replace("<server visible=\"1\" status=\"1\" cpu=\"1.00\" "
                                               "capacity=\"10\" ip=\"192.0.2.3\"",
                                               QString(QChar(0)) + "<x")
        << 0 << false;
}

void TestNetworkApi::serverListReplies()
{
    QFETCH(QString, mode);
    QFETCH(QString, body);
    QFETCH(int, servers);
    QFETCH(bool, warning);
    // Sets the feed path's reply mode and body. Every failure case still emits an empty list, and
    // only the HTTP error logs a warning.
    QVERIFY(m_backend.control("/feeds/serverinfo.xml", mode,
                              {{"body", body}, {"content_type", "application/xml"}}));
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    api.requestServerList();
    QTRY_COMPARE_WITH_TIMEOUT(results.serverLists.size(), 1, 10000);
    QCOMPARE(results.serverLists.first().size(), servers);
    bool sawWarning = false;
    for (const QString &line : m_log->warnings())
        sawWarning = sawWarning || line.startsWith("NetworkApi: 'Serverlist', error: ");
    QCOMPARE(sawWarning, warning);
    if (warning)
        QVERIFY(m_log->warnings().contains(
            "NetworkApi: 'Serverlist', error: Error transferring /feeds/serverinfo.xml - server "
            "replied: Internal Server Error (code: 401)"));
}

void TestNetworkApi::geoIpReplies_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("critical");
    // In every mode the location comes back empty. Only problems with the reply body log a
    // critical, not an HTTP error.
    QTest::newRow("http error") << "fail" << false;
    QTest::newRow("malformed json") << "malformed" << true;
    QTest::newRow("empty body") << "empty" << true;
    QTest::newRow("nul byte") << "nul" << true;
}

void TestNetworkApi::geoIpReplies()
{
    QFETCH(QString, mode);
    QFETCH(bool, critical);
    QVERIFY(m_backend.control("/v3/geoip", mode));
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    api.requestCurrentIpAddress();
    QTRY_COMPARE_WITH_TIMEOUT(results.locations.size(), 1, 10000);
    QCOMPARE(results.locations.first(), QString("|"));
    QCOMPARE(!m_log->criticals().isEmpty(), critical);
}

void TestNetworkApi::wireGuardData()
{
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    // Four requests go out at once. Replies can arrive in any order, so accounts are indexed by
    // id.
    api.apiRequestWireguardData("demo", "demo pw:1");
    api.apiRequestWireguardData("we/ird?na#me", "x");
    api.apiRequestWireguardData("demo", "wrong");
    api.apiRequestWireguardData("off", "off");
    QTRY_COMPARE_WITH_TIMEOUT(results.accounts.size(), 4, 10000);
    QVERIFY(m_log->contains("NetworkApi: Request wireguard data"));
    QMap<quint64, WireGuardAccount> byId;
    int empty = 0;
    for (const WireGuardAccount &account : results.accounts) {
        if (account.id() == 0)
            ++empty;
        else
            byId.insert(account.id(), account);
    }
    QCOMPARE(empty, 1); // the wrong password: HTTP 401, an empty account
    QVERIFY(byId.value(1001).isValid());
    QCOMPARE(byId.value(1001).userName(), QString("demo"));
    QCOMPARE(byId.value(1001).wireGuardConfig().ip(), QString("10.66.66.2"));
    QVERIFY(byId.value(77).isValid()); // "/", "?" and "#" stayed inside the path segment
    QVERIFY(byId.contains(5));
    QVERIFY(!byId.value(5).isValid()); // disabled
}

void TestNetworkApi::login_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    // Used when the server refuses the login without a usable message.
    const QString noReason = "The server refused the login without giving a reason.";
    QTest::newRow("success") << "demo"
                             << "demo pw:1"
                             << "normal" << QString() << "";
    QTest::newRow("wrong password, HTTP 401 with message")
        << "demo"
        << "x"
        << "normal" << QString() << "Invalid username or password";
    QTest::newRow("disabled") << "off"
                              << "off"
                              << "normal" << QString() << "Account is disabled";
    QTest::newRow("server error with message") << "demo"
                                               << "demo pw:1"
                                               << "fail" << QString() << "Internal error";
    QTest::newRow("malformed") << "demo"
                               << "demo pw:1"
                               << "malformed" << QString() << "Invalid reply";
    QTest::newRow("empty body") << "demo"
                                << "demo pw:1"
                                << "empty" << QString() << "Invalid reply";
    QTest::newRow("refused without a reason") << "demo"
                                              << "demo pw:1"
                                              << "body"
                                              << R"({"success":false})" << noReason;
    // A message of just "." counts as no reason.
    QTest::newRow("refused with a full stop") << "demo"
                                              << "demo pw:1"
                                              << "body"
                                              << R"({"success":false,"message":"."})" << noReason;
    // Only a JSON boolean true counts as success. The string "true" and null are treated as
    // refusals without a reason.
    QTest::newRow("success as text") << "demo"
                                     << "demo pw:1"
                                     << "body"
                                     << R"({"success":"true"})" << noReason;
    QTest::newRow("success null") << "demo"
                                  << "demo pw:1"
                                  << "body"
                                  << R"({"success":null,"message":""})" << noReason;
    QTest::newRow("not an object") << "demo"
                                   << "demo pw:1"
                                   << "body"
                                   << R"(["success",true])"
                                   << "Invalid reply";
}

void TestNetworkApi::login()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, mode);
    QFETCH(QString, body);
    QFETCH(QString, result);
    QVERIFY(m_backend.control("/v3_2/accounts/validate", mode, {{"body", body}}));
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    api.api2Login(user, password);
    QTRY_COMPARE_WITH_TIMEOUT(results.logins.size(), 1, 10000);
    QCOMPARE(results.logins.first(), result);
    // Even the HTTP error cases log no "'Login', error" warning; the outcome is carried only by
    // the result text.
    QVERIFY(m_log->contains("NetworkApi: 'Login' finished"));
    for (const QString &line : m_log->warnings())
        QVERIFY2(!line.startsWith("NetworkApi: 'Login', error"), qPrintable(line));
    // successMessage accepts the empty string and the exact lowercase "success", and nothing else.
    QVERIFY(api.successMessage(""));
    QVERIFY(api.successMessage("success"));
    QVERIFY(!api.successMessage("Success"));
}

// Credentials reach the service exactly as typed: white space is part of them.
void TestNetworkApi::spacedCredentials()
{
    NetworkApi api;
    Results results(&api);
    api.api2Login("  spaced  user ", " two  spaces\t ");
    QTRY_COMPARE_WITH_TIMEOUT(results.logins.size(), 1, 10000);
    QCOMPARE(results.logins.at(0), QString());
    // The same credentials with their white space reduced are refused, so the service compares
    // them unchanged.
    api.api2Login("spaced user", "two spaces");
    QTRY_COMPARE_WITH_TIMEOUT(results.logins.size(), 2, 10000);
    QCOMPARE(results.logins.at(1), QString("Invalid username or password"));
    api.apiRequestWireguardData("  spaced  user ", " two  spaces\t ");
    QTRY_COMPARE_WITH_TIMEOUT(results.accounts.size(), 1, 10000);
    QCOMPARE(results.accounts.at(0).id(), quint64(88));
    QVERIFY(results.accounts.at(0).isValid());
}

void TestNetworkApi::networkError()
{
    // Every host points at a port nothing listens on. Four results come back: GEO IP and the
    // server list from doRequests, one account and one login.
    const QString closed = QString("127.0.0.1:%1").arg(closedPort());
    NetworkUtils::setServiceHosts(closed, closed, closed);
    NetworkApi api;
    Results results(&api);
    m_log->clear();
    api.doRequests();
    api.apiRequestWireguardData("demo", "demo pw:1");
    api.api2Login("demo", "demo pw:1");
    QTRY_COMPARE_WITH_TIMEOUT(results.total(), 4, 10000);
    QCOMPARE(results.locations, QStringList({"|"}));
    QCOMPARE(results.serverLists.first().size(), 0);
    QCOMPARE(results.accounts.first().id(), quint64(0));
    // The login carries the error text, while the account comes back empty with id 0.
    QCOMPARE(results.logins.first(), QString("Connection refused"));
    QVERIFY(
        m_log->warnings().contains("NetworkApi: 'GEO IP', error: Connection refused (code: 1)"));
    QVERIFY(
        m_log->warnings().contains("NetworkApi: 'Accounts', error: Connection refused (code: 1)"));
    // Even the address of the closed port never appears in the log.
    for (const QString &line : m_log->all())
        QVERIFY2(!line.contains(closed), qPrintable(line));
}

void TestNetworkApi::untrustedCertificate()
{
    // Another CA than the backend's (here: none readable, then the system's) is refused.
    for (const QString &ca : {QString("/nonexistent/ca.pem"), QString()}) {
        NetworkUtils::setCaCertificateFile(ca);
        NetworkApi api;
        Results results(&api);
        api.requestCurrentIpAddress();
        api.api2Login("demo", "demo pw:1");
        QTRY_COMPARE_WITH_TIMEOUT(results.total(), 2, 10000);
        QCOMPARE(results.locations.first(), QString("|"));
        // The login result holds some error text, and the location comes back empty.
        QVERIFY(!results.logins.first().isEmpty());
    }
}

void TestNetworkApi::disableNewRequests()
{
    NetworkApi api;
    Results results(&api);
    // After this only the login still yields a result. The extra second of waiting gives any other
    // reply time to show up.
    api.disableNewRequests();
    QVERIFY(api.newRequestsDisabled());
    api.requestServerList();
    api.requestCurrentIpAddress();
    api.doRequests();
    api.apiRequestWireguardData("demo", "demo pw:1");
    api.api2Login("demo", "demo pw:1");
    QTRY_COMPARE_WITH_TIMEOUT(results.logins.size(), 1, 10000);
    QTest::qWait(1000);
    QCOMPARE(results.total(), 1);
}

void TestNetworkApi::tariffPlans()
{
    NetworkApi api;
    QSignalSpy spy(&api, &NetworkApi::requestTariffPlansItemsFinished);
    api.api2RequestTariffPlans();
    api.api2CreateUser("a@b.c", "a", "b", 1);
    // Neither call emits the tariff signal within 200 ms. resetTariffPlansItems then emits it
    // once, before returning, with an empty list.
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    api.resetTariffPlansItems();
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).toStringList().isEmpty());
    QVERIFY(api.priceByTariffName("Monthly").isEmpty());
    QCOMPARE(api.tariffIdByTariffName("Monthly"), 0);
}

void TestNetworkApi::timeoutAfterRequestInterval()
{
    NetworkApi api;
    QCOMPARE(api.networkInterval(), 20000);
    // The backend delays its reply by 30 s, longer than the 20000 ms request interval.
    QVERIFY(m_backend.control("/v3/geoip", "slow", {{"delay_ms", 30000}}));
    Results results(&api);
    m_log->clear();
    QElapsedTimer timer;
    timer.start();
    api.requestCurrentIpAddress();
    // Waiting up to 28 s is beyond the 20 s interval but short of the 30 s delay, so the result
    // must come from the timer. The 19500 ms lower bound leaves slack for timer precision.
    QTRY_COMPARE_WITH_TIMEOUT(results.locations.size(), 1, 28000);
    QVERIFY(timer.elapsed() >= 19500);
    QCOMPARE(results.locations.first(), QString("|"));
    QVERIFY(m_log->contains("ReplyTimeout: Request 'GEO IP', cancelled by timer"));
    QVERIFY(
        m_log->warnings().contains("NetworkApi: 'GEO IP', error: Operation canceled (code: 5)"));
}

QTEST_GUILESS_MAIN(TestNetworkApi)
#include "tst_NetworkApi.moc"
