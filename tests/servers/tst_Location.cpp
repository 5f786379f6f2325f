// Locations from GeoIP replies and servers, the country table lookups and location pools.
#include "LogCapture.h"
#include "servers/Location.h"
#include "servers/LocationPool.h"
#include "servers/Server.h"

#include <QSignalSpy>
#include <QtTest>

// The private slots are the test cases. QTest runs them in the order they are declared, and a slot
// ending in _data supplies the rows for the slot of the same name without that suffix.
class TestLocation : public QObject
{
    Q_OBJECT

private slots:
    void fromGeoIpReply();
    void hostileGeoIpReplies_data();
    void hostileGeoIpReplies();
    void emptyAndValidity();
    void copies();
    void favoriteEmitsOnce();
    void poolOrderAndAccess();
    void poolSelection();
};

void TestLocation::fromGeoIpReply()
{
    // The fields are read from inside "data". The extra "name" key turns up later as data().name.
    const Location location(QByteArray(
        R"({"data": {"iso_code": "DE", "city": "Berlin", "ip": "203.0.113.7", "name": "x"}})"));
    QCOMPARE(location.countryCode(), QString("DE"));
    QCOMPARE(location.city(), QString("Berlin"));
    QCOMPARE(location.ip(), QString("203.0.113.7"));
    QCOMPARE(location.data().name, QString("x"));
    QVERIFY(!location.favorite());
    QVERIFY(location.isValid());
    // The country name lookup ignores case: "de", "DE" and "De" all give the same non-empty name.
    const QString germany = Location::countryNameByCountryCode("de");
    QVERIFY(!germany.isEmpty());
    QCOMPARE(Location::countryNameByCountryCode("DE"), germany);
    QCOMPARE(Location::countryNameByCountryCode("De"), germany);
    // countryAndCity joins the looked-up country name and the city with ", ", so it gives the name
    // for "de" followed by ", Berlin".
    QCOMPARE(location.countryAndCity(), germany + ", Berlin");
    // The flag source is built from the lowercased code, so "DE" leads to a path ending in
    // "de.png".
    QVERIFY(location.countryFlagSource().endsWith("de.png"));
    QCOMPARE(location.objectName(), QString("Location"));
}

// Every row is a reply body that must leave no ip, no country code and an invalid location.
void TestLocation::hostileGeoIpReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not json") << QByteArray("<html>502</html>");
    // The JSON stops right after "iso_code", so even the country code already seen must not be
    // kept.
    QTest::newRow("truncated") << QByteArray(R"({"data": {"iso_code": "DE")");
    QTest::newRow("array") << QByteArray(R"([{"data": {}}])");
    QTest::newRow("data is text") << QByteArray(R"({"data": "DE"})");
    // Keys at the top level are ignored; only the ones under "data" count.
    QTest::newRow("no data") << QByteArray(R"({"iso_code": "DE", "ip": "1.2.3.4"})");
    // The explicit size 28 covers the 27 characters of complete JSON plus the NUL byte that
    // follows them.
    QTest::newRow("nul byte") << QByteArray("{\"data\": {\"ip\": \"1.2.3.4\"}}\0x", 28);
}

void TestLocation::hostileGeoIpReplies()
{
    QFETCH(QByteArray, body);
    const Location location(body);
    QVERIFY(location.ip().isEmpty());
    QVERIFY(location.countryCode().isEmpty());
    QVERIFY(!location.isValid());
}

void TestLocation::emptyAndValidity()
{
    Location location;
    // A location that was never filled reads "Not set" and has no flag source.
    QCOMPARE(location.countryName(), QString("Not set"));
    QVERIFY(location.countryFlagSource().isEmpty());
    QVERIFY(!location.isValid());
    location.setIpAndCountryCode("2001:db8::1", "nl");
    QVERIFY(!location.isValid());
    location.setIpAndCountryCode("10.1", "nl");
    QVERIFY(!location.isValid());
    location.setIpAndCountryCode("10.0.0.1", "nl");
    QVERIFY(location.isValid());
    location.clear();
    QVERIFY(location.countryCode().isEmpty());
    // "xx" is rejected as a country code, and "NL" is accepted.
    QVERIFY(!Location::isCountryCode("xx"));
    QVERIFY(Location::isCountryCode("NL"));
}

void TestLocation::copies()
{
    const Server server("1.2.3.4", "NL", "Delft", "nl1.example", "1.2.3.4", 1, 1.0f, 0);
    const Location fromServer(server);
    // Building from a Server, copying, and fromLocation each carry the same data on.
    QCOMPARE(fromServer.data(), server.data());
    const Location copy(fromServer);
    QCOMPARE(copy.data(), server.data());
    Location other;
    other.fromLocation(copy);
    QCOMPARE(other.city(), QString("Delft"));
}

void TestLocation::favoriteEmitsOnce()
{
    Location location(Server("1.2.3.4", "NL", "Delft", "nl1.example", "1.2.3.4", 1, 1, 0));
    QSignalSpy spy(&location, &Location::favoriteChanged);
    LogCapture log;
    // Setting the same value twice emits favoriteChanged only once. The second call changes
    // nothing and logs nothing, so the data line is logged once, with favorite: 1.
    location.setFavorite(true);
    location.setFavorite(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    // Reading the property by name shows that "favorite" is exposed to the meta-object system.
    QVERIFY(location.property("favorite").toBool());
    QCOMPARE(log.count("ServerData: City: 'Delft', country code: 'NL', favorite: 1, ip: "
                       "'1.2.3.4', name: 'nl1.example'"),
             1);
}

void TestLocation::poolOrderAndAccess()
{
    LocationPool pool;
    QCOMPARE(pool.countryName(), QString("Not set"));
    QVERIFY(pool.countryFlagSource().isEmpty());
    QVERIFY(!pool.firstLocation());
    for (const char *city : {"Zurich", "bern", "Bern", "Aarau"}) {
        Location location(Server("1.2.3.4", "CH", city, "n", "1.2.3.4", 1, 1, 0));
        pool.append(&location);
    }
    QCOMPARE(pool.size(), 4);
    QStringList cities;
    for (int i = 0; i < pool.size(); ++i)
        cities.append(pool.locationAtIndex(i)->city());
    // Entries are ordered by case-sensitive comparison of the city. 'B' (66) sorts before 'Z'
    // (90), which sorts before 'b' (98), so "bern" comes last.
    QCOMPARE(cities, QStringList({"Aarau", "Bern", "Zurich", "bern"}));
    QCOMPARE(pool.firstLocation()->city(), QString("Aarau"));
    QCOMPARE(pool.lastLocation()->city(), QString("bern"));
    QCOMPARE(pool.countryName(), Location::countryNameByCountryCode("ch"));

    LogCapture log;
    // Both -1 and size() (here 4) are out of range. Each returns null and logs one critical line
    // carrying the index.
    QVERIFY(!pool.locationAtIndex(-1));
    QVERIFY(!pool.locationAtIndex(pool.size()));
    QCOMPARE(log.criticals(), QStringList({"LocationPool: Requested location out of range: -1",
                                           "LocationPool: Requested location out of range: 4"}));

    // An entry destroyed elsewhere reads as null and does not break the pool.
    delete pool.locationAtIndex(0);
    QVERIFY(!pool.locationAtIndex(0));
    // With the first entry gone, countryName falls back to "Not set". Before the delete it gave
    // the name for "ch".
    QCOMPARE(pool.countryName(), QString("Not set"));

    QSignalSpy expanded(&pool, &LocationPool::expandedModeChanged);
    // expandedModeChanged fires only on the first call, the one that changes the mode.
    pool.setExpandedMode(true);
    pool.setExpandedMode(true);
    QCOMPARE(expanded.count(), 1);
}

void TestLocation::poolSelection()
{
    LocationPool pool;
    QSignalSpy spy(&pool, &LocationPool::hasSelectedLocationChanged);
    Location outside;
    // A location that is not in the pool still emits once, and nothing counts as selected.
    pool.updateCurrentLocationData(&outside);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!pool.hasSelectedLocation());
    for (const char *city : {"A", "B"}) {
        Location location(Server("1.2.3.4", "CH", city, "n", "1.2.3.4", 1, 1, 0));
        pool.append(&location);
    }
    pool.updateCurrentLocationData(pool.lastLocation());
    QVERIFY(pool.hasSelectedLocation());
    pool.updateCurrentLocationData(pool.firstLocation()); // the last entry decides
    QVERIFY(!pool.hasSelectedLocation());
    // There are three calls and three emissions, including the first call, which left
    // hasSelectedLocation false.
    QCOMPARE(spy.count(), 3);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLocation)
#include "tst_Location.moc"
