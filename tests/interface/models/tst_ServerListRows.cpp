// The row logic of the server lists, without a model: header rows, what an expansion
// inserts or a collapse removes, favourite marks and search matching.
#include "interface/models/ServerListRows.h"
#include "servers/Location.h"

#include <QtTest>

namespace {
Server server(const QString &ip, const QString &code, const QString &city, const QString &name)
{
    // The address is passed both first and fifth. Search tests name a server row by its address
    // through id(). The other numbers are fixed and no check reads them.
    return Server(ip, code, city, name, ip, 100, 10.0f, 0);
}

// Two German servers, one French and one Dutch, in feed order.
Servers sample()
{
    // Germany has two servers, while France and the Netherlands have one each. So three collapsed
    // headers become five rows after "de" expands and four after "nl" does.
    return {server("10.0.0.1", "DE", "Berlin", "de-1.example"),
            server("10.0.0.2", "DE", "Frankfurt", "de-2.example"),
            server("10.0.1.1", "FR", "Paris", "fr-1.example"),
            server("10.0.2.1", "NL", "Amsterdam", "nl-1.example")};
}

// Scans from the top and returns the first header whose country code equals the given one,
// ignoring case, so "de" finds the feed's "DE". Returns -1 when no header has that code.
int headerRow(const ServerListRows &rows, const QString &code)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).countryServer() &&
            rows.at(i).countryCode().compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Applies an expansion the way the model does.
ServerListRows::Expansion apply(ServerListRows &rows, const QString &id, bool expand)
{
    // The member callback returns an empty list. So the German rows that appear on expansion
    // cannot come from this callback.
    const ServerListRows::Expansion change =
        rows.prepareExpansion(id, expand, [] { return Servers(); });
    // Mirrors the model. Insert puts the members right below the header at change.row, and Remove
    // deletes as many rows below it as the change lists members. Every other outcome leaves the
    // rows untouched. With the headers ordered France, Germany, Netherlands, "de" sits at row 1,
    // so its collapse removes rows 2 and 3.
    if (change.outcome == ServerListRows::Expansion::Insert)
        rows.insert(change.row + 1, change.members);
    else if (change.outcome == ServerListRows::Expansion::Remove)
        rows.remove(change.row + 1, change.members.size());
    return change;
}
} // namespace

class TestServerListRows : public QObject
{
    Q_OBJECT

private slots:
    void headers();
    void favoriteMarksMatchServerFunction_data();
    void favoriteMarksMatchServerFunction();
    void expansion_data();
    void expansion();
    void nonHeaderRowIsNoGroup();
    void search_data();
    void search();
    void searchFollowsRowChanges();
};

void TestServerListRows::headers()
{
    ServerListRows all(ServerListRows::AllServers);
    // rebuild only returns the header rows. They are not inserted here, yet allServers() still
    // reports all four feed servers.
    const Servers countries = all.rebuild(sample(), {}, "Fav", "Rec");
    QCOMPARE(countries.size(), 3);
    // In the order of the country names: France, Germany, Netherlands.
    QCOMPARE(countries.at(0).countryCode().toLower(), QString("fr"));
    QCOMPARE(countries.at(1).countryCode().toLower(), QString("de"));
    QCOMPARE(countries.at(2).countryCode().toLower(), QString("nl"));
    for (const Server &header : countries) {
        QVERIFY(header.countryServer());
        QVERIFY(!header.serviceServer());
        // Header ids are generated UUIDs, whereas server ids here are addresses.
        QVERIFY(Server::stringIsUuid(header.id()));
    }
    QCOMPARE(all.allServers().size(), 4);

    ServerListRows recent(ServerListRows::Recent);
    // In the Recent list the headers are the fixed groups "*1" and "*2". They are labelled with
    // the last two rebuild arguments, "Fav" and "Rec", and the first is a service server.
    const Servers groups = recent.rebuild(sample(), {}, "Fav", "Rec");
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(0).countryCode(), QString("*1"));
    QCOMPARE(groups.at(0).name(), QString("Fav"));
    QVERIFY(groups.at(0).serviceServer());
    QCOMPARE(groups.at(1).countryCode(), QString("*2"));
    QCOMPARE(groups.at(1).countryName(), QString("Rec"));

    ServerListRows flat(ServerListRows::Recommended);
    // The Recommended list has no headers: rebuild returns the four servers themselves, and the
    // list reports that it cannot expand.
    QCOMPARE(flat.rebuild(sample(), {}, "Fav", "Rec").size(), 4);
    QVERIFY(!flat.expandable());
}

void TestServerListRows::favoriteMarksMatchServerFunction_data()
{
    QTest::addColumn<QStringList>("favorites");
    QTest::newRow("none") << QStringList();
    QTest::newRow("address") << QStringList{"10.0.1.1"};
    QTest::newRow("host name") << QStringList{"de-2.example"};
    QTest::newRow("country code of a header") << QStringList{"fr"};
    QTest::newRow("country code in capitals") << QStringList{"DE"};
    // Entries matching no server must change nothing beside the matching ones.
    QTest::newRow("mixed and unknown") << QStringList{"nl-1.example", "10.9.9.9", "x", "10.0.0.1"};
}

void TestServerListRows::favoriteMarksMatchServerFunction()
{
    QFETCH(QStringList, favorites);
    Servers list = sample();
    // Entries built from a country code alone, one lower and one upper case, join the feed servers
    // so the country-code rows have something to match.
    list.append(Server("fr", QString()));
    list.append(Server("DE", QString()));
    // The expected marks come from the Server function applied to an untouched copy.
    // applyFavorites must agree with it row by row for every favourites list.
    Servers expected = list;
    Server::updateServerListFromFavorites(expected, favorites);
    ServerListRows::applyFavorites(list, favorites);
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).favorite(), expected.at(i).favorite());
}

void TestServerListRows::expansion_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QList<bool>>("steps"); // expand (true) or collapse (false), in order
    // Outcomes are kept as ints because the test compares them with int(outcome).
    QTest::addColumn<QList<int>>("outcomes");
    QTest::addColumn<int>("rowsAfter");

    using E = ServerListRows::Expansion;
    QTest::newRow("expand once") << "de" << QList<bool>{true} << QList<int>{E::Insert} << 5;
    QTest::newRow("expand twice inserts once")
        << "de" << QList<bool>{true, true} << QList<int>{E::Insert, E::NothingToDo} << 5;
    // France starts collapsed, so collapsing it removes nothing and the three headers remain.
    QTest::newRow("collapse a header alone")
        << "fr" << QList<bool>{false} << QList<int>{E::NothingToDo} << 3;
    QTest::newRow("expand then collapse")
        << "de" << QList<bool>{true, false} << QList<int>{E::Insert, E::Remove} << 3;
    // After one collapse the Netherlands is back to its bare header, so the second collapse is
    // NothingToDo: 3 + 1 − 1 = 3 rows.
    QTest::newRow("collapse twice") << "nl" << QList<bool>{true, false, false}
                                    << QList<int>{E::Insert, E::Remove, E::NothingToDo} << 3;
}

void TestServerListRows::expansion()
{
    QFETCH(QString, country);
    QFETCH(QList<bool>, steps);
    QFETCH(QList<int>, outcomes);
    QFETCH(int, rowsAfter);

    ServerListRows rows(ServerListRows::AllServers);
    rows.insert(0, rows.rebuild(sample(), {}, "Fav", "Rec"));
    // The header id is taken once, and the same id drives every step.
    const QString id = rows.at(headerRow(rows, country)).id();
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(int(apply(rows, id, steps.at(i)).outcome), outcomes.at(i));
    QCOMPARE(rows.size(), rowsAfter);
    // Members always sit directly below their own header.
    const int header = headerRow(rows, country);
    // Checks the rows from just below the header up to, but not including, header +
    // countryRowCount. Each must carry the country's code.
    for (int i = header + 1; i < header + rows.countryRowCount(country); ++i)
        QCOMPARE(rows.at(i).countryCode().toLower(), country);
}

void TestServerListRows::nonHeaderRowIsNoGroup()
{
    ServerListRows rows(ServerListRows::AllServers);
    rows.insert(0, rows.rebuild(sample(), {}, "Fav", "Rec"));
    // Expands Germany so its servers sit between the French and Dutch headers.
    apply(rows, rows.at(headerRow(rows, "de")).id(), true);
    // Collapsing from a server row would remove the rows of the next country.
    QCOMPARE(int(apply(rows, "10.0.0.1", false).outcome), int(ServerListRows::Expansion::NotFound));
    // The refused collapse keeps all five rows.
    QCOMPARE(rows.size(), 5);
    // An id matching no row is NotFound for an expand as well.
    QCOMPARE(int(apply(rows, "no-such-id", true).outcome),
             int(ServerListRows::Expansion::NotFound));

    ServerListRows flat(ServerListRows::Recommended);
    flat.insert(0, flat.rebuild(sample(), {}, "Fav", "Rec"));
    // The server id exists in the flat list, yet the result is NotExpandable because that list
    // cannot expand.
    QCOMPARE(int(apply(flat, "10.0.0.1", true).outcome),
             int(ServerListRows::Expansion::NotExpandable));
}

void TestServerListRows::search_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("expandedCountry");
    QTest::addColumn<QStringList>("visibleIds"); // header ids written as their country code

    // Germany is expanded, so Frankfurt matches its server row, and the German header stays
    // visible above it.
    QTest::newRow("header found through an expanded server")
        << int(ServerListRows::AllServers) << "frankfurt"
        << "de" << QStringList{"de", "10.0.0.2"};
    // Paris belongs to France, which stays collapsed. Its server has no row, so nothing is
    // visible.
    QTest::newRow("collapsed country is not searched by its servers")
        << int(ServerListRows::AllServers) << "paris"
        << "de" << QStringList{};
    // France is collapsed, so only its header matches, by its country name ignoring case.
    QTest::newRow("header by its own name, case ignored")
        << int(ServerListRows::AllServers) << "FRANCE"
        << "de" << QStringList{"fr"};
    // A partial country name shows the German header together with both of its expanded servers.
    QTest::newRow("country name finds header and its servers")
        << int(ServerListRows::AllServers) << "germ"
        << "de" << QStringList{"de", "10.0.0.1", "10.0.0.2"};
    // The host-name prefix picks one German server and its header, not the other server.
    QTest::newRow("host name") << int(ServerListRows::AllServers) << "de-1.ex"
                               << "de" << QStringList{"de", "10.0.0.1"};
    QTest::newRow("flat list by city") << int(ServerListRows::Recommended) << "amster"
                                       << "" << QStringList{"10.0.2.1"};
}

void TestServerListRows::search()
{
    QFETCH(int, feature);
    QFETCH(QString, phrase);
    QFETCH(QString, expandedCountry);
    QFETCH(QStringList, visibleIds);

    ServerListRows rows(static_cast<ServerListRows::Feature>(feature));
    rows.insert(0, rows.rebuild(sample(), {}, "Fav", "Rec"));
    // An empty expandedCountry means no expansion; the flat list row uses it.
    if (!expandedCountry.isEmpty())
        apply(rows, rows.at(headerRow(rows, expandedCountry)).id(), true);
    QStringList visible;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.visible(i, phrase)) {
            const Server &row = rows.at(i);
            // Headers are recorded by lower-case country code because their ids are generated, and
            // servers by id.
            visible.append(row.countryServer() ? row.countryCode().toLower() : row.id());
        }
    }
    QCOMPARE(visible, visibleIds);
}

void TestServerListRows::searchFollowsRowChanges()
{
    // The search keeps per-phrase results: a change of rows must not leave stale ones.
    ServerListRows rows(ServerListRows::AllServers);
    rows.insert(0, rows.rebuild(sample(), {}, "Fav", "Rec"));
    const int de = headerRow(rows, "de");
    // Germany is collapsed, so no row of it matches "berlin".
    QVERIFY(!rows.visible(de, "berlin"));
    apply(rows, rows.at(de).id(), true);
    // The header now matches through the inserted Berlin row. So the result from the first query
    // must have been dropped by the insert.
    QVERIFY(rows.visible(de, "berlin"));
    apply(rows, rows.at(de).id(), false);
    // Once the collapse removes that row, the header stops matching again.
    QVERIFY(!rows.visible(de, "berlin"));
}

QTEST_GUILESS_MAIN(TestServerListRows)
#include "tst_ServerListRows.moc"
