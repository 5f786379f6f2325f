// The server feed parser and the server list functions.
#include "LogCapture.h"
#include "servers/Location.h"
#include "servers/Server.h"

#include <QtTest>

namespace {
// Wraps the entries in an XML declaration and a single root element, named serverinfo unless
// given; feed("x") gives <?xml version="1.0"?><serverinfo>x</serverinfo>.
QString feed(const QString &entries, const QString &root = QStringLiteral("serverinfo"))
{
    return QString("<?xml version=\"1.0\"?><%1>%2</%1>").arg(root, entries);
}

QString entry(const QString &ip, const QString &country, const QString &city,
              const QString &extra = QString())
{
    return QString("<server visible=\"1\" status=\"1\" cpu=\"10.00\" capacity=\"100\" ip=\"%1\" "
                   "name=\"%2.example\" city=\"%3\" country=\"%4\" %5/>")
        .arg(ip, QString(ip).replace('.', '-'), city, country, extra);
}
} // namespace

class TestServer : public QObject
{
    Q_OBJECT

private slots:
    void parsesAnyRootAndNesting();
    void visibility_data();
    void visibility();
    void cpuNotAvailable();
    void duplicates();
    void unknownCountry();
    void hostileDocuments_data();
    void hostileDocuments();
    void sortGroupsMixedCaseCodes();
    void cityPrefix_data();
    void cityPrefix();
    void countryTableCoversFeedCodes();
    void lookups();
    void favorites();
    void recordTexts();
    void validity();
};

void TestServer::parsesAnyRootAndNesting()
{
    // Entries are found at any depth and under any root name: here one sits two levels down and
    // one directly under the root.
    const Servers servers = Server::fromXmlData(
        QString("<root><group><a>%1</a></group>%2</root>")
            .arg(entry("10.0.0.1", "DE", "Berlin"), entry("10.0.0.2", "NL", "Amsterdam")));
    QCOMPARE(servers.size(), 2);
    QCOMPARE(servers.at(0).ip(), QString("10.0.0.1"));
    // A parsed entry takes its address as id and 0 as serverId.
    QCOMPARE(servers.at(0).id(), QString("10.0.0.1"));
    QCOMPARE(servers.at(0).name(), QString("10-0-0-1.example"));
    QCOMPARE(servers.at(0).capacity(), 100);
    QCOMPARE(servers.at(0).cpu(), 10.0f);
    QCOMPARE(servers.at(0).serverId(), 0);
    QVERIFY(!servers.at(0).countryServer());
    QCOMPARE(servers.at(1).countryCode(), QString("NL"));
}

void TestServer::visibility_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("kept");
    // An entry is kept when visible or status reads as a nonzero integer; "yes", "on" and missing
    // attributes count as zero, while -1 keeps the entry.
    QTest::newRow("visible") << "visible=\"1\" status=\"0\"" << true;
    QTest::newRow("status only") << "visible=\"0\" status=\"1\"" << true;
    QTest::newRow("both zero") << "visible=\"0\" status=\"0\"" << false;
    QTest::newRow("both missing") << "" << false;
    QTest::newRow("not numbers") << "visible=\"yes\" status=\"on\"" << false;
    QTest::newRow("negative") << "visible=\"-1\"" << true;
}

void TestServer::visibility()
{
    QFETCH(QString, attributes);
    QFETCH(bool, kept);
    LogCapture log;
    const Servers servers = Server::fromXmlData(
        feed(QString("<server %1 cpu=\"5.00\" ip=\"10.0.0.1\" name=\"a.example\" city=\"Berlin\" "
                     "country=\"DE\"/>")
                 .arg(attributes)));
    QCOMPARE(servers.size(), kept ? 1 : 0);
    // Dropping a hidden entry must stay silent: no warning is logged for it.
    QVERIFY(log.warnings().isEmpty());
}

void TestServer::cpuNotAvailable()
{
    LogCapture log;
    // Only the exact text "0.00" marks a server unavailable; "0" and "0.0" keep Hamburg and Munich
    // although they are numerically equal.
    const Servers servers =
        Server::fromXmlData(feed(entry("10.0.0.1", "DE", "Berlin").replace("10.00", "0.00") +
                                 entry("10.0.0.2", "DE", "Hamburg").replace("10.00", "0") +
                                 entry("10.0.0.3", "DE", "Munich").replace("10.00", "0.0") +
                                 entry("10.0.0.4", "NL", "Delft").replace("10.00", "0.00")));
    QCOMPARE(Server::serverList(servers), QStringList({"10.0.0.2", "10.0.0.3"}));
    // All unavailable entries go into one warning, each written as "country, city (cpu)" and
    // joined by ", " in feed order.
    QCOMPARE(log.warnings(),
             QStringList({"Server: Not available: DE, Berlin (0.00), NL, Delft (0.00)"}));
    QVERIFY(!Server::serverIsAvailableByCpuValue("0.00"));
    // "0.000" and an empty value count as available, so the check compares text, not numbers.
    QVERIFY(Server::serverIsAvailableByCpuValue("0.000"));
    QVERIFY(Server::serverIsAvailableByCpuValue(""));
}

void TestServer::duplicates()
{
    LogCapture log;
    const QString one = entry("10.0.0.1", "DE", "Berlin");
    QString otherCpu = one;
    otherCpu.replace("10.00", "55.5");
    // The same entry appears three times, the third with another cpu. The first is kept and both
    // later copies are skipped and logged, so the cpu does not tell servers apart.
    const Servers servers = Server::fromXmlData(feed(one + one + otherCpu));
    QCOMPARE(servers.size(), 1);
    QCOMPARE(log.count("Server: Server '10-0-0-1.example' has duplicates, skipped"), 2);
}

void TestServer::unknownCountry()
{
    LogCapture log;
    // XX names no country, and the empty and the three-letter codes are rejected; De in mixed case
    // is accepted.
    const Servers servers = Server::fromXmlData(
        feed(entry("10.0.0.1", "XX", "Nowhere") + entry("10.0.0.2", "", "Nowhere") +
             entry("10.0.0.3", "DEU", "Berlin") + entry("10.0.0.4", "De", "Bonn")));
    QCOMPARE(Server::serverList(servers), QStringList({"10.0.0.4"}));
    QVERIFY(log.contains(
        "Server: Server '10-0-0-1.example' does not have valid country code, skipped"));
    QVERIFY(log.contains(
        "Server: Server '10-0-0-2.example' does not have valid country code, skipped"));
    QVERIFY(log.contains(
        "Server: Server '10-0-0-3.example' does not have valid country code, skipped"));
}

void TestServer::hostileDocuments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parseError");
    const QString good = entry("10.0.0.1", "DE", "Berlin") + entry("10.0.0.2", "NL", "Delft");
    // Every row must yield no servers. Several put valid entries before the fault, so an error
    // late in the document throws away the entries already read.
    QTest::newRow("empty") << QString() << true;
    // Drops the last five characters, leaving the closing root tag unfinished.
    QTest::newRow("truncated after entries") << feed(good).left(feed(good).size() - 5) << true;
    QTest::newRow("truncated inside tag") << feed(good).left(80) << true;
    QTest::newRow("not xml") << QString("{\"servers\": []}") << true;
    QTest::newRow("two roots") << feed(good) + "<other/>" << true;
    QTest::newRow("undefined entity") << feed(good + "<x>&evil;</x>") << true;
    // Entity expansion beyond the reader's limit is an error, not a memory blow-up.
    QString laughs = "<!ENTITY l0 \"lollollollollollollollollollol\">";
    // Each level after l0 refers ten times to the level before, so l7 would expand to 10^7 copies
    // of l0's text.
    for (int i = 1; i < 8; ++i)
        laughs +=
            QString("<!ENTITY l%1 \"%2\">").arg(i).arg(QString("&l%1;").arg(i - 1).repeated(10));
    QTest::newRow("entity expansion bomb")
        << QString("<?xml version=\"1.0\"?><!DOCTYPE r [%1]><r>%2<x>&l7;</x></r>").arg(laughs, good)
        << true;
    // Latin-1 text with control bytes and a 0xff byte inside an unfinished tag.
    QTest::newRow("binary garbage") << QString::fromLatin1("\x01\x02<server\xff") << true;
    // The missing closing quote runs the ip value into the country attribute.
    QTest::newRow("unclosed attribute") << feed("<server ip=\"10.0.0.1 country=\"DE\"/>") << true;
}

void TestServer::hostileDocuments()
{
    QFETCH(QString, text);
    QFETCH(bool, parseError);
    LogCapture log;
    const Servers servers = Server::fromXmlData(text);
    QVERIFY(servers.isEmpty());
    bool sawParseError = false;
    // Scans all warnings for the parse prefix; the row passes only when its presence matches
    // parseError.
    for (const QString &line : log.warnings())
        sawParseError = sawParseError || line.startsWith("Server: Cannot parse XML: ");
    QCOMPARE(sawParseError, parseError);
}

void TestServer::sortGroupsMixedCaseCodes()
{
    const Servers servers = Server::fromXmlData(
        feed(entry("10.0.0.1", "US", "Seattle") + entry("10.0.0.2", "nl", "Delft") +
             entry("10.0.0.3", "us", "Boston") + entry("10.0.0.4", "DE", "Berlin") +
             entry("10.0.0.5", "US", "Austin") + entry("10.0.0.6", "NL", "Amsterdam")));
    QStringList order;
    for (const Server &server : servers)
        order.append(server.countryCode() + "/" + server.city());
    // Sorting groups codes regardless of case and orders by city within a group, so nl/Delft falls
    // between NL/Amsterdam and US/Austin.
    QCOMPARE(order, QStringList({"DE/Berlin", "NL/Amsterdam", "nl/Delft", "US/Austin", "us/Boston",
                                 "US/Seattle"}));
    // allCountryCodes lists each country once, in lower case and sorted.
    QCOMPARE(Server::allCountryCodes(servers), QStringList({"de", "nl", "us"}));
    const QString us = Location::countryNameByCountryCode("us");
    const QString nl = Location::countryNameByCountryCode("nl");
    const QStringList names = Server::allCountryNames(servers);
    // allCountryNames gives one name per distinct code spelling (US, us, nl, NL, DE), so six
    // servers yield five sorted names, with the US and NL names twice each.
    QCOMPARE(names.size(), 5);
    QCOMPARE(names.count(us), 2);
    QCOMPARE(names.count(nl), 2);
    QVERIFY(std::is_sorted(names.begin(), names.end()));
    // Country filtering ignores case: "Us" matches all three US and us servers.
    QCOMPARE(Server::allCountryServers(servers, "Us").size(), 3);
}

void TestServer::cityPrefix_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("expected");
    // The constructor removes the code from the city only where it stands as a separate word in
    // the same case, followed by a space; USedom, us Miami and a bare DE stay unchanged.
    QTest::newRow("prefix") << "US"
                            << "US New York"
                            << "New York";
    QTest::newRow("word starts with letters") << "US"
                                              << "USedom"
                                              << "USedom";
    QTest::newRow("other case kept") << "US"
                                     << "us Miami"
                                     << "us Miami";
    QTest::newRow("inside") << "GB"
                            << "London GB City"
                            << "London City";
    QTest::newRow("no space") << "DE"
                              << "DE"
                              << "DE";
}

void TestServer::cityPrefix()
{
    QFETCH(QString, country);
    QFETCH(QString, city);
    QFETCH(QString, expected);
    // Arguments run id, country, city, name, address, capacity, cpu and a last integer.
    const Server server("1.2.3.4", country, city, "n.example", "1.2.3.4", 1, 1.0f, 0);
    QCOMPARE(server.city(), expected);
}

void TestServer::countryTableCoversFeedCodes()
{
    // Every code of the development feed and the codes VPN services commonly list.
    const QStringList codes = {
        "ae", "al", "ar", "at", "au", "ba", "be", "bg", "br", "ca", "ch", "cl", "co", "cr",
        "cy", "cz", "de", "dk", "ee", "eg", "es", "fi", "fr", "gb", "ge", "gr", "hk", "hr",
        "hu", "id", "ie", "il", "in", "is", "it", "jp", "kr", "kz", "lt", "lu", "lv", "md",
        "mk", "mx", "my", "ng", "nl", "no", "nz", "pe", "ph", "pk", "pl", "pt", "ro", "rs",
        "ru", "se", "sg", "si", "sk", "th", "tr", "tw", "ua", "us", "vn", "za"};
    for (const QString &code : codes) {
        // Each code must resolve to a name in lower and upper case and pass isCountryCode.
        const QString name = Location::countryNameByCountryCode(code);
        QVERIFY2(!name.isEmpty(), qPrintable(code));
        QCOMPARE(Location::countryNameByCountryCode(code.toUpper()), name);
        QVERIFY(Location::isCountryCode(code));
    }
    QCOMPARE(Location::countryNameByCountryCode("us"), QString("United States"));
    QCOMPARE(Location::countryNameByCountryCode("gb"), QString("United Kingdom"));
    // Name-to-code lookup returns the code in lower case and an empty string for unknown names.
    QCOMPARE(Location::countryCodeByCountryName("Germany"), QString("de"));
    QVERIFY(Location::countryCodeByCountryName("Atlantis").isEmpty());
    QVERIFY(Location::countryNameByCountryCode("xx").isEmpty());

    // Reads tools/backend/serverinfo.xml under VARNEL_SOURCE_DIR, which must be defined as a
    // string literal when building. The file must parse to six servers whose codes all have names.
    QFile file(QStringLiteral(VARNEL_SOURCE_DIR "/tools/backend/serverinfo.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Servers servers = Server::fromXmlData(QString::fromUtf8(file.readAll()));
    QCOMPARE(servers.size(), 6);
    for (const QString &code : Server::allCountryCodes(servers))
        QVERIFY(!Location::countryNameByCountryCode(code).isEmpty());
}

void TestServer::lookups()
{
    const Servers servers = Server::fromXmlData(
        feed(entry("10.0.0.1", "DE", "Berlin") + entry("10.0.0.2", "NL", "Delft")));
    // findServerByIp returns an invalid Server when no address matches.
    QCOMPARE(Server::findServerByIp(servers, "10.0.0.2").city(), QString("Delft"));
    QVERIFY(!Server::findServerByIp(servers, "10.9.9.9").isValid());
    // findServerByName maps a host name to its address and returns an unknown name unchanged.
    QCOMPARE(Server::findServerByName(servers, "10-0-0-1.example"), QString("10.0.0.1"));
    QCOMPARE(Server::findServerByName(servers, "missing.example"), QString("missing.example"));
    // serverIdToStorageId maps a known address to its host name; unknown addresses and country
    // codes pass through.
    QCOMPARE(Server::serverIdToStorageId(servers, "10.0.0.1"), QString("10-0-0-1.example"));
    QCOMPARE(Server::serverIdToStorageId(servers, "10.0.0.9"), QString("10.0.0.9"));
    QCOMPARE(Server::serverIdToStorageId(servers, "de"), QString("de"));
    QVERIFY(Server::containsServer(servers, servers.at(1)));
    Server changed = servers.at(1);
    changed.setName("other.example");
    // containsServer compares whole records, so a copy with another name is no longer found.
    QVERIFY(!Server::containsServer(servers, changed));

    QVERIFY(Server::isCountryCode("de"));
    QVERIFY(!Server::isCountryCode("deu"));
    // isHostName needs a dotted, non-empty name without blanks; a two-letter code alone is not
    // one.
    QVERIFY(Server::isHostName("de1.example.com"));
    QVERIFY(!Server::isHostName("de"));
    QVERIFY(!Server::isHostName("bad host"));
    QVERIFY(!Server::isHostName(""));
    // UUID strings are accepted with or without braces.
    QVERIFY(Server::stringIsUuid(QUuid::createUuid().toString()));
    QVERIFY(Server::stringIsUuid(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    QVERIFY(!Server::stringIsUuid("10.0.0.1"));
}

void TestServer::favorites()
{
    Servers servers = Server::fromXmlData(
        feed(entry("10.0.0.1", "DE", "Berlin") + entry("10.0.0.2", "NL", "Delft")));
    // Appends country entries for DE and NL after the two parsed servers, giving index 0 = .1, 1 =
    // .2, 2 = DE, 3 = NL.
    servers.append(Server("DE", QString()));
    servers.append(Server("NL", QString()));
    // One list marks favorites by address, by host name and by country code.
    Server::updateServerListFromFavorites(servers, {"DE", "10-0-0-2.example", "10.0.0.1"});
    QVERIFY(servers.at(0).favorite()); // by address
    QVERIFY(servers.at(1).favorite()); // by host name
    QVERIFY(servers.at(2).favorite()); // country entry DE
    QVERIFY(!servers.at(3).favorite());
    // A new list replaces the old marks. Everything is cleared, and lowercase "de" does not match
    // the DE country entry.
    Server::updateServerListFromFavorites(servers, {"de"});
    for (const Server &server : servers)
        QVERIFY(!server.favorite());
    Server::updateServerListFromFavorite(servers, "10.0.0.2", true);
    QVERIFY(servers.at(1).favorite());
    // The single-favorite call matches by address but not by host name, so .1 stays unmarked.
    Server::updateServerListFromFavorite(servers, "10-0-0-1.example", true);
    QVERIFY(!servers.at(0).favorite());
}

void TestServer::recordTexts()
{
    const Server server("1.2.3.4", "DE", "Berlin", "de1.example", "1.2.3.4", 5, 2.5f, 0);
    // shortInfo equals countryAndCity for a full server and is the code alone for a country entry.
    QCOMPARE(server.countryAndCity(), QString("DE, Berlin"));
    QCOMPARE(server.shortInfo(), QString("DE, Berlin"));
    QCOMPARE(server.countryName(), Location::countryNameByCountryCode("de"));
    // Search ignores case and looks at the city, the country name and the host name; an empty
    // phrase matches.
    QVERIFY(server.containsSearchPhrase(""));
    QVERIFY(server.containsSearchPhrase("BERL"));
    QVERIFY(server.containsSearchPhrase("germ"));
    QVERIFY(server.containsSearchPhrase("DE1.EX"));
    QVERIFY(!server.containsSearchPhrase("paris"));
    // The two-argument constructor builds a country entry whose id is a new braced UUID.
    const Server country("DE", QString());
    QCOMPARE(country.shortInfo(), QString("DE"));
    QVERIFY(country.countryServer());
    QVERIFY(!country.serviceServer());
    QVERIFY(Server::stringIsUuid(country.id()));
    QVERIFY(country.id().startsWith('{'));
    // A code starting with "*" makes a service entry whose country name is the given text.
    const Server group("*1", "Streaming");
    QVERIFY(group.serviceServer());
    QCOMPARE(group.countryName(), QString("Streaming"));
    // The flag adds the "VPN " prefix.
    QCOMPARE(Server::locationText("a", "b", true), QString("VPN location in 'b' (a)"));
    QCOMPARE(Server::locationText("a", "b", false), QString("location in 'b' (a)"));

    Server cpuOnly = server;
    QVERIFY(cpuOnly == server);
    // data() carries country, city, address and host name; print() is called to exercise it.
    ServerData data = server.data();
    data.print();
    QCOMPARE(data, ServerData("DE", "Berlin", "1.2.3.4", "de1.example", false));
}

void TestServer::validity()
{
    // A server is valid with a non-empty id or a nonzero capacity; cpu alone is not enough.
    QVERIFY(!Server().isValid());
    QVERIFY(Server("1.2.3.4", "", "", "", "", 0, 0, 0).isValid());
    QVERIFY(Server("", "", "", "", "", 3, 0, 0).isValid());
    QVERIFY(!Server("", "", "", "", "", 0, 5.0f, 0).isValid());
    Server server("1.2.3.4", "DE", "Berlin", "n", "1.2.3.4", 1, 1, 0);
    // clear() resets capacity to 0 and leaves the server invalid.
    server.clear();
    QVERIFY(!server.isValid());
    QCOMPARE(server.capacity(), 0);
}

QTEST_GUILESS_MAIN(TestServer)
#include "tst_Server.moc"
