// The server list models as the interface drives them: the current choice after a
// rebuild, groups, favourites, recent servers and search, with a model checker watching.
#include "LogCapture.h"
#include "interface/models/ClassicViewModels.h"
#include "interface/models/ServerListModel.h"
#include "servers/Location.h"
#include "servers/RecentServers.h"
#include "settings/GeneralSettings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The address also fills the fifth constructor argument, and the remaining numbers are the same
// for every sample, so only address, country, city and name tell servers apart.
Server server(const QString &ip, const QString &code, const QString &city, const QString &name)
{
    return Server(ip, code, city, name, ip, 100, 10.0f, 0);
}

// Five servers in four countries: Germany has two (Berlin, Frankfurt), the others one each.
// Collapsed, the grouped list shows 4 header rows; fully open, 4 + 5 = 9 rows; flat, 5 rows. Tests
// index this order by position, so reordering it changes their expected addresses.
Servers sample()
{
    return {server("10.0.0.1", "DE", "Berlin", "de-1.example"),
            server("10.0.0.2", "DE", "Frankfurt", "de-2.example"),
            server("10.0.1.1", "FR", "Paris", "fr-1.example"),
            server("10.0.2.1", "NL", "Amsterdam", "nl-1.example"),
            server("10.0.3.1", "SE", "Stockholm", "se-1.example")};
}

// A model with a checker that fails the test on any inconsistent notification.
struct Checked
{
    // The tester is attached in the constructor, before any test call, so every notification from
    // the first rebuild on is checked, and QtTest mode turns a broken model contract into a test
    // failure.
    Checked(const QString &name, ServerListModel::Feature feature)
        : model(name, feature),
          tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }
    // Declared before the tester: members are built in declaration order and destroyed in reverse,
    // so the tester always watches a model that exists.
    ServerListModel model;
    QAbstractItemModelTester tester;
};

// Returns the first row that is either a country header whose CountryRole equals countryOrId (a
// lower-case code such as "de") or any row whose IdRole equals it, and -1 when nothing matches.
int rowOf(const ServerListModel &model, const QString &countryOrId)
{
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        // Only header rows match by country, because members of an open group carry the same
        // CountryRole as their header.
        const bool header = model.data(index, ServerListModel::CountryServerRole).toBool();
        if ((header && model.data(index, ServerListModel::CountryRole).toString() == countryOrId) ||
            model.data(index, ServerListModel::IdRole).toString() == countryOrId)
            return i;
    }
    return -1;
}

// IdRole is the value expandCurrentItem takes to name a group header.
QString idAt(const ServerListModel &model, int row)
{
    return model.data(model.index(row), ServerListModel::IdRole).toString();
}

// Tests compare slices of this list to see where rows were inserted or removed.
QStringList ids(const ServerListModel &model)
{
    QStringList result;
    for (int i = 0; i < model.rowCount(); ++i)
        result.append(idAt(model, i));
    return result;
}
} // namespace

// Each private slot is one QtTest case, run in declaration order, with init called before each.
class TestServerListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultLocationOnFirstRebuild();
    // A case with a _data function runs once per row added there, reading the columns back with
    // QFETCH.
    void storedChoice_data();
    void storedChoice();
    void sharedAnnouncements();
    void roles();
    void expandAndCollapse();
    void expandAllAndCollapseAll();
    void searchFindsHeaderThroughExpandedServer();
    void visibleRowsAgreeWithAttrVisible_data();
    void visibleRowsAgreeWithAttrVisible();
    void countryCodeCaseMakesOneGroup();
    void isEmptyReadsTrueWithRows();
    void recentGroupKeepsLastThree();
    void favoritesGroup();
    void rebuildKeepsExpandedGroupsShown();
    void removeRowsRange_data();
    void removeRowsRange();
    void viewModels();
};

// The settings object is shared by every model and test, and the announced address and location
// are one copy for the process, so each case starts with no stored choice, no favourites, no
// recent servers and nothing announced.
void TestServerListModel::init()
{
    GeneralSettings *settings = GeneralSettings::instance();
    settings->saveCurrentServerId(QString());
    for (const QString &favorite : settings->favorites())
        settings->saveFavorite(favorite, false);
    settings->saveRecentServerIds({});
    ServerListModel::resetAnnouncedValues();
}

void TestServerListModel::defaultLocationOnFirstRebuild()
{
    Checked checked("RecomendedServersModel", ServerListModel::Recommended);
    QSignalSpy ip(&checked.model, &ServerListModel::serverIpChanged);
    LogCapture log;
    checked.model.setServerList(sample());
    QVERIFY(log.contains(
        "RecomendedServersModel: Default location not set, switching to the nearest server"));
    QCOMPARE(ip.count(), 1);
    QCOMPARE(ip.at(0).at(0).toString(), QString("10.0.0.1"));
    QCOMPARE(checked.model.locationText(), QString("DE, Berlin"));
    QVERIFY(checked.model.serverAnnounced());

    // Once announced, a later rebuild keeps the choice and says nothing new.
    log.clear();
    checked.model.setServerList(sample());
    QVERIFY(!log.containsText("Default location not set"));
    QCOMPARE(ip.count(), 1);
}

// Each row stores a choice, builds a model and expects a country search (code and flag), a chosen
// server, or nothing; an empty searchCountry means no search signal may be sent.
void TestServerListModel::storedChoice_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("searchCountry"); // empty: no country search expected
    QTest::addColumn<QString>("serverIp");
    QTest::addColumn<QString>("locationText");

    const int all = int(ServerListModel::AllServers);
    // A stored country code starts a search for that country instead of choosing a server, so no
    // address is set and the location reads "Search".
    QTest::newRow("country code") << all << "de"
                                  << "de"
                                  << ""
                                  << "Search";
    // The code is lower-cased: stored "FR" searches "fr".
    QTest::newRow("country code in capitals") << all << "FR"
                                              << "fr"
                                              << ""
                                              << "Search";
    // A code that no server has chooses nothing.
    QTest::newRow("unknown country code") << all << "zz"
                                          << ""
                                          << ""
                                          << "Not selected";
    // A stored address or host name picks that server wherever it sits in the list.
    QTest::newRow("address") << all << "10.0.2.1"
                             << ""
                             << "10.0.2.1"
                             << "NL, Amsterdam";
    QTest::newRow("host name") << all << "fr-1.example"
                               << ""
                               << "10.0.1.1"
                               << "FR, Paris";
    QTest::newRow("position 0") << all << "0"
                                << ""
                                << "10.0.0.1"
                                << "DE, Berlin";
    QTest::newRow("position 3") << int(ServerListModel::Recommended) << "3"
                                << ""
                                << "10.0.2.1"
                                << "NL, Amsterdam";
    // Five servers have positions 0 to 4, so 5 chooses nothing.
    QTest::newRow("position past the end") << int(ServerListModel::Recommended) << "5"
                                           << ""
                                           << ""
                                           << "Not selected";
}

void TestServerListModel::storedChoice()
{
    QFETCH(int, feature);
    QFETCH(QString, stored);
    QFETCH(QString, searchCountry);
    QFETCH(QString, serverIp);
    QFETCH(QString, locationText);

    // Saved before createServerList, which takes the stored choice into account while it builds.
    GeneralSettings::instance()->saveCurrentServerId(stored);
    Checked checked("ServerListModel", static_cast<ServerListModel::Feature>(feature));
    // Spies are attached before the build so that signals sent during it are counted.
    QSignalSpy search(&checked.model, &ServerListModel::searchCountry);
    QSignalSpy ip(&checked.model, &ServerListModel::serverIpChanged);
    checked.model.createServerList(sample(), true);

    if (searchCountry.isEmpty()) {
        QCOMPARE(search.count(), 0);
    } else {
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.at(0).at(0).toString(), searchCountry);
        // The second argument is the flag resource path, built from the same lower-case code.
        QCOMPARE(search.at(0).at(1).toString(),
                 QString("qrc:/resources/icons/flags/%1.png").arg(searchCountry));
        // While a search is active, currentId is the "<search>" marker rather than a server id.
        QCOMPARE(checked.model.currentId(), QString("<search>"));
    }
    QCOMPARE(checked.model.serverIp(), serverIp);
    QCOMPARE(checked.model.locationText(), locationText);
    // The address signal is counted only when a server was chosen; with none, its count is not
    // checked.
    if (!serverIp.isEmpty()) {
        QCOMPARE(ip.count(), 1);
        QCOMPARE(ip.at(0).at(0).toString(), serverIp);
    }
}

void TestServerListModel::sharedAnnouncements()
{
    // The last announced values are one copy for the process: a second model choosing
    // the same server announces nothing.
    GeneralSettings::instance()->saveCurrentServerId("10.0.1.1");
    ServerListModel first("RecentServersModel", ServerListModel::Recent);
    ServerListModel second("RecomendedServersModel", ServerListModel::Recommended);
    QSignalSpy firstIp(&first, &ServerListModel::serverIpChanged);
    QSignalSpy secondIp(&second, &ServerListModel::serverIpChanged);
    QSignalSpy secondText(&second, &ServerListModel::locationTextChanged);
    first.createRecentServerList(sample());
    second.setServerList(sample());
    QCOMPARE(firstIp.count(), 1);
    QCOMPARE(secondIp.count(), 0);
    QCOMPARE(secondText.count(), 0);
    QCOMPARE(second.serverIp(), QString("10.0.1.1"));
}

void TestServerListModel::roles()
{
    Checked all("ServerListModel", ServerListModel::AllServers);
    all.model.createServerList(sample(), true);
    const int de = rowOf(all.model, "de");
    // The German group is opened so that row de + 1 is Berlin, its first member, since members
    // sort by city.
    all.model.expandCurrentItem(idAt(all.model, de), true);
    const QModelIndex header = all.model.index(de);
    const QModelIndex member = all.model.index(de + 1);
    QCOMPARE(all.model.data(header, ServerListModel::CountryNameRole).toString(),
             QString("Germany"));
    QCOMPARE(all.model.data(header, ServerListModel::CountryFlagSourceRole).toString(),
             QString("qrc:/resources/icons/flags/de.png"));
    // SearchField joins the lower-case country name, city, host name and address with colons.
    QCOMPARE(all.model.data(member, ServerListModel::SearchFieldRole).toString(),
             QString("germany:berlin:de-1.example:10.0.0.1"));
    QCOMPARE(all.model.data(member, ServerListModel::CountryRole).toString(), QString("de"));
    QVERIFY(!all.model.data(member, ServerListModel::CountryServerRole).toBool());
    QVERIFY(!all.model.data(member, ServerListModel::ServiceItemRole).toBool());
    // An unknown role and an out-of-range row both give an invalid QVariant.
    QVERIFY(!all.model.data(member, 300).isValid());
    QVERIFY(!all.model.data(all.model.index(99), ServerListModel::IdRole).isValid());
    // roleNames exposes each role under the name that delegates use.
    QCOMPARE(all.model.roleNames().value(ServerListModel::SearchFieldRole),
             QByteArray("SearchField"));
    // Delegate attributes: a member of a country group shows no flag and a city.
    QCOMPARE(all.model.attrCountryFlagSource(de + 1), QString());
    QCOMPARE(all.model.attrBasicLabelText(de + 1), QString("Berlin"));
    QCOMPARE(all.model.attrBasicLabelText(de), QString("Germany"));
    QVERIFY(!all.model.attrFavoriteIconVisible(de));
    QVERIFY(all.model.attrExpandable(de));

    // A flat list answers true for CountryServer on every row.
    Checked flat("RecomendedServersModel", ServerListModel::Recommended);
    flat.model.setServerList(sample());
    QVERIFY(flat.model.data(flat.model.index(0), ServerListModel::CountryServerRole).toBool());
    QCOMPARE(flat.model.attrBasicLabelText(0), QString("Berlin"));
    QVERIFY(!flat.model.attrExpandable(0));

    Checked recent("RecentServersModel", ServerListModel::Recent);
    recent.model.createRecentServerList(sample());
    // The recent list starts with two header rows: row 0 is marked as a service header and row 1
    // is named "Recent Servers".
    QVERIFY(recent.model.data(recent.model.index(0), ServerListModel::ServiceHeaderRole).toBool());
    QCOMPARE(recent.model.data(recent.model.index(1), ServerListModel::NameRole).toString(),
             QString("Recent Servers"));
}

void TestServerListModel::expandAndCollapse()
{
    Checked checked("ServerListModel", ServerListModel::AllServers);
    checked.model.createServerList(sample(), true);
    // Collapsed, there is one header per country: 4 rows.
    QCOMPARE(checked.model.rowCount(), 4);
    QSignalSpy inserted(&checked.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&checked.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy state(&checked.model, &ServerListModel::expandableStateChanged);
    const QString de = idAt(checked.model, rowOf(checked.model, "de"));
    const QString fr = idAt(checked.model, rowOf(checked.model, "fr"));

    checked.model.expandCurrentItem(de, true);
    // Expanding an already open group is a no-op: one insert of two rows (Berlin, Frankfurt) and
    // one state signal in all.
    checked.model.expandCurrentItem(de, true);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(checked.model.rowCount(), 6);
    QCOMPARE(state.count(), 1);

    LogCapture log;
    checked.model.expandCurrentItem(fr, false); // a header shown alone
    QCOMPARE(removed.count(), 0);
    // An unknown id is refused with a log line.
    checked.model.expandCurrentItem("nothing", true);
    QVERIFY(
        log.contains("ServerListModel: Can't find server 'nothing' for expandable operation: 1"));

    // Both German members go in one removal, back to the 4 headers.
    checked.model.expandCurrentItem(de, false);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(checked.model.rowCount(), 4);

    // Favourites header of the recent list: expanding it twice does nothing the second time.
    GeneralSettings::instance()->saveFavorite("10.0.1.1", true);
    Checked recent("RecentServersModel", ServerListModel::Recent);
    recent.model.createRecentServerList(sample());
    QSignalSpy recentInserted(&recent.model, &QAbstractItemModel::rowsInserted);
    // Row 0 is the favourites header; its only member, the favourite saved above, lands at row 1.
    recent.model.expandCurrentItem(idAt(recent.model, 0), true);
    recent.model.expandCurrentItem(idAt(recent.model, 0), true);
    QCOMPARE(recentInserted.count(), 1);
    QCOMPARE(ids(recent.model).mid(1, 1), QStringList{"10.0.1.1"});

    Checked flat("RecomendedServersModel", ServerListModel::Recommended);
    flat.model.setServerList(sample());
    log.clear();
    // A flat model refuses expansion and logs the refusal under its name.
    flat.model.expandCurrentItem(idAt(flat.model, 0), true);
    QVERIFY(log.contains("RecomendedServersModel: This model can't be expanded!"));
}

void TestServerListModel::expandAllAndCollapseAll()
{
    Checked checked("ServerListModel", ServerListModel::AllServers);
    checked.model.createServerList(sample(), true);
    QSignalSpy changed(&checked.model, &QAbstractItemModel::dataChanged);
    QSignalSpy state(&checked.model, &ServerListModel::expandableStateChanged);
    // Opening every group sends one expandable-state signal per group (4) but a single dataChanged
    // spanning rows 0 to 8 rather than one per group.
    checked.model.expandAll();
    QCOMPARE(checked.model.rowCount(), 9);
    QCOMPARE(state.count(), 4);
    // One notice covers every row.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 8);
    // Every member sits below its own header.
    QStringList order;
    for (int i = 0; i < checked.model.rowCount(); ++i)
        order.append(
            checked.model.data(checked.model.index(i), ServerListModel::CountryRole).toString());
    // Headers come in the order fr, de, nl, se, each followed by its members, and a header row
    // carries its group's country code as well.
    QCOMPARE(order, (QStringList{"fr", "fr", "de", "de", "de", "nl", "nl", "se", "se"}));

    checked.model.expandAll(); // a second keystroke: nothing to do
    QCOMPARE(changed.count(), 1);
    // Closing all sends four more state signals, 8 in all, and returns to the 4 header rows.
    checked.model.collapseAll();
    QCOMPARE(checked.model.rowCount(), 4);
    QCOMPARE(state.count(), 8);
}

void TestServerListModel::searchFindsHeaderThroughExpandedServer()
{
    Checked checked("ServerListModel", ServerListModel::AllServers);
    checked.model.createServerList(sample(), true);
    const int de = rowOf(checked.model, "de");
    // Collapsed, the German header is hidden for "frank": its own text does not match and no
    // member is shown.
    QVERIFY(!checked.model.attrVisible(de, "  frank  "));
    checked.model.expandCurrentItem(idAt(checked.model, de), true);
    // Once open, the header is visible because its Frankfurt member matches; the phrase is trimmed
    // and compared without case.
    QVERIFY(checked.model.attrVisible(de, "  frank  "));
    QVERIFY(!checked.model.attrVisible(de + 1, "frank")); // Berlin
    QVERIFY(checked.model.attrVisible(de + 2, "FRANK"));  // Frankfurt
    QVERIFY(!checked.model.attrVisible(rowOf(checked.model, "nl"), "frank"));
    QVERIFY(checked.model.attrVisible(de + 1, "   ")); // empty phrase shows all
    LogCapture log;
    // A row past the end counts as visible, and the miss is logged with the row number.
    QVERIFY(checked.model.attrVisible(42, "frank"));
    QVERIFY(log.contains("ServerListModel: Attr, out of index: 42"));

    // Group headers of the recent list stay visible whatever the phrase.
    Checked recent("RecentServersModel", ServerListModel::Recent);
    recent.model.createRecentServerList(sample());
    QVERIFY(recent.model.attrVisible(0, "zzz"));
    QVERIFY(recent.model.attrVisible(1, "zzz"));
}

// Phrases that test trimming, case, Unicode, an embedded NUL, format and regex characters, and
// length. The case asserts only that both ways of asking agree, so a row's name describes the
// phrase, not a fixed outcome.
void TestServerListModel::visibleRowsAgreeWithAttrVisible_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QString("   ");
    QTest::newRow("tabs and newlines") << QString("\t\n\r ");
    QTest::newRow("no-break space only") << QString(QChar(0x00A0));
    QTest::newRow("city part") << QString("frank");
    QTest::newRow("capitals, padded") << QString("  FRANK \t");
    QTest::newRow("country name") << Location::countryNameByCountryCode("de");
    QTest::newRow("inner spaces folded") << QString("City   1");
    QTest::newRow("host name") << QString("nl-1.example");
    QTest::newRow("address is not searched") << QString("10.0");
    QTest::newRow("one letter") << QString("e");
    QTest::newRow("no match") << QString("zzz");
    QTest::newRow("group header name") << QString("recent");
    QTest::newRow("header key") << QString("*1");
    QTest::newRow("accented") << QString::fromUtf8("zürich");
    QTest::newRow("accented capitals") << QString::fromUtf8("ZÜRICH");
    QTest::newRow("CJK") << QString::fromUtf8("東京");
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8");
    // The explicit length of 7 keeps the NUL and the text after it inside the string.
    QTest::newRow("NUL inside") << QString::fromUtf8("ber\0lin", 7);
    QTest::newRow("placeholder text") << QString("%1:%2");
    QTest::newRow("regex characters") << QString(".*[a-z]+$");
    // A phrase far longer than any search field in the list, so nothing can contain it.
    QTest::newRow("very long") << QString(100000, QChar('a'));
    // Only trimming separates this phrase from a plain "berlin".
    QTest::newRow("very long ending in a match") << QString(5000, QChar(' ')) + "berlin";
}

void TestServerListModel::visibleRowsAgreeWithAttrVisible()
{
    QFETCH(QString, phrase);
    Servers servers = sample();
    // The extra servers add a non-ASCII city, a CJK city, and one country spelled "US" and "us"
    // whose cities share the prefix "City 1".
    servers.append(server("10.0.4.1", "CH", QString::fromUtf8("Zürich"), "ch-1.example"));
    servers.append(server("10.0.5.1", "JP", QString::fromUtf8("東京"), "jp-1.example"));
    servers.append(server("10.0.6.1", "US", "City 1", "us-1.example"));
    servers.append(server("10.0.6.2", "us", "City 12", "us-2.example"));
    // Sorted before use, so the recent entry saved below is the first server in that sorted order.
    servers = Server::sort(servers);
    // One favourite and one recent server, so both groups of the recent list have a member when
    // opened.
    GeneralSettings::instance()->saveFavorite("10.0.0.2", true);
    GeneralSettings::instance()->saveRecentServerIds({RecentServers::storageId(servers.at(0))});

    Checked recommended("RecomendedServersModel", ServerListModel::Recommended);
    recommended.model.setServerList(servers);
    Checked all("ServerListModel", ServerListModel::AllServers);
    all.model.createServerList(servers, true);
    Checked recent("RecentServersModel", ServerListModel::Recent);
    recent.model.createRecentServerList(servers);

    // The list as the page shows it: collapsed, one group open, every group open.
    const auto check = [&phrase](const ServerListModel &model, const char *state) {
        // The expected rows are gathered one by one with attrVisible and compared with
        // visibleRows; on a mismatch both lists are logged with the model name and state, since
        // QVERIFY alone only reports false.
        QVariantList expected;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.attrVisible(row, phrase))
                expected.append(row);
        }
        const QVariantList rows = model.visibleRows(phrase);
        if (rows != expected)
            qWarning() << model.objectName() << state << rows << expected;
        return rows == expected;
    };
    // Collapsed first, then one group open in each grouped model, then every group open; the flat
    // model has no other state.
    for (const ServerListModel *model : {&recommended.model, &all.model, &recent.model})
        QVERIFY(check(*model, "collapsed"));
    all.model.expandCurrentItem(idAt(all.model, rowOf(all.model, "de")), true);
    recent.model.expandCurrentItem(idAt(recent.model, 0), true);
    QVERIFY(check(all.model, "one group open"));
    QVERIFY(check(recent.model, "one group open"));
    all.model.expandAll();
    recent.model.expandAll();
    QVERIFY(check(all.model, "all open"));
    QVERIFY(check(recent.model, "all open"));
    // visibleRows never lists more rows than the model holds.
    QCOMPARE(all.model.visibleRows(phrase).size() <= all.model.rowCount(), true);
}

void TestServerListModel::countryCodeCaseMakesOneGroup()
{
    // The feed spells one country's code in two ways.
    Servers servers = sample();
    servers.append(server("10.0.6.1", "US", "Seattle", "us-1.example"));
    servers.append(server("10.0.6.2", "us", "Boston", "us-2.example"));
    // Three spellings of one code: US, us and Us.
    servers.append(server("10.0.6.3", "Us", "Austin", "us-3.example"));
    Checked checked("ServerListModel", ServerListModel::AllServers);
    checked.model.createServerList(Server::sort(servers), true);

    const QString unitedStates = Location::countryNameByCountryCode("us");
    QStringList headers;
    for (int i = 0; i < checked.model.rowCount(); ++i)
        headers.append(checked.model.data(checked.model.index(i), ServerListModel::CountryNameRole)
                           .toString());
    // One United States header among 5 rows: the four sample countries plus one group for all
    // three spellings.
    QCOMPARE(headers.count(unitedStates), 1);
    QCOMPARE(checked.model.rowCount(), 5);

    LogCapture log;
    const int us = headers.indexOf(unitedStates);
    const QString id = idAt(checked.model, us);
    checked.model.expandCurrentItem(id, true);
    QCOMPARE(checked.model.rowCount(), 8);
    // Members sort by city, Austin, Boston, Seattle, which is the reverse of the order they were
    // added.
    QCOMPARE(ids(checked.model).mid(us + 1, 3),
             (QStringList{"10.0.6.3", "10.0.6.2", "10.0.6.1"})); // by city
    checked.model.expandCurrentItem(id, false);
    QCOMPARE(checked.model.rowCount(), 5);
    // Collapsing restores exactly the headers seen before the group was opened.
    QCOMPARE(headers, [&] {
        QStringList now;
        for (int i = 0; i < checked.model.rowCount(); ++i)
            now.append(checked.model.data(checked.model.index(i), ServerListModel::CountryNameRole)
                           .toString());
        return now;
    }());

    checked.model.expandAll();
    // Every server appears once under its header: 5 headers plus 8 servers.
    QCOMPARE(checked.model.rowCount(), 5 + servers.size());
    checked.model.collapseAll();
    QCOMPARE(checked.model.rowCount(), 5);
    // No lookup failure is logged during any of these steps.
    QVERIFY(!log.containsText("Can't find server"));
    QVERIFY(!log.containsText("list is empty"));
}

// The getter, the notify signal's argument and the property are checked together: true after a
// list with rows, false after an empty one.
void TestServerListModel::isEmptyReadsTrueWithRows()
{
    Checked checked("RecomendedServersModel", ServerListModel::Recommended);
    QSignalSpy empty(&checked.model, &ServerListModel::isEmptyChanged);
    QVERIFY(!checked.model.isEmpty());
    checked.model.setServerList(sample());
    QVERIFY(checked.model.isEmpty());
    QCOMPARE(empty.last().at(0).toBool(), true);
    QVERIFY(checked.model.property("isEmpty").toBool());
    checked.model.setServerList({});
    QVERIFY(!checked.model.isEmpty());
    QCOMPARE(empty.last().at(0).toBool(), false);
}

void TestServerListModel::recentGroupKeepsLastThree()
{
    Checked checked("RecentServersModel", ServerListModel::Recent);
    checked.model.createRecentServerList(sample());
    // Row 1 is the recent group; opened while empty it adds nothing, leaving only the two headers.
    checked.model.expandCurrentItem(idAt(checked.model, 1), true); // recent group, empty
    QCOMPARE(checked.model.rowCount(), 2);
    const Servers servers = sample();
    for (int i = 0; i < 4; ++i)
        checked.model.appendRecentServer(servers.at(i));
    QCOMPARE(ids(checked.model).mid(2), (QStringList{"10.0.0.2", "10.0.1.1", "10.0.2.1"}));

    // Collapsed, the group changes nothing in the rows but still keeps the list.
    checked.model.expandCurrentItem(idAt(checked.model, 1), false);
    QCOMPARE(checked.model.rowCount(), 2);
    checked.model.appendRecentServer(servers.at(4));
    QCOMPARE(checked.model.rowCount(), 2);
    checked.model.expandCurrentItem(idAt(checked.model, 1), true);
    QCOMPARE(ids(checked.model).mid(2), (QStringList{"10.0.1.1", "10.0.2.1", "10.0.3.1"}));
}

void TestServerListModel::favoritesGroup()
{
    GeneralSettings *settings = GeneralSettings::instance();
    // Saved before the model is built, so the favourites group holds it when first opened.
    settings->saveFavorite("10.0.1.1", true);
    Checked checked("RecentServersModel", ServerListModel::Recent);
    checked.model.createRecentServerList(sample());
    checked.model.expandCurrentItem(idAt(checked.model, 0), true);
    QCOMPARE(ids(checked.model).mid(1, 1), QStringList{"10.0.1.1"});

    // Favouriting inserts directly below the header; doing it twice shows it once.
    settings->saveFavorite("10.0.2.1", true);
    checked.model.setFavorite("10.0.2.1", true);
    checked.model.setFavorite("10.0.2.1", true);
    QCOMPARE(ids(checked.model).mid(1, 2), (QStringList{"10.0.2.1", "10.0.1.1"}));
    // The inserted row also reports itself as a favourite through FavoriteRole.
    QVERIFY(checked.model.data(checked.model.index(1), ServerListModel::FavoriteRole).toBool());

    // Unfavouriting removes the row from the group; an address outside it changes nothing.
    settings->saveFavorite("10.0.1.1", false);
    checked.model.setFavorite("10.0.1.1", false);
    QCOMPARE(ids(checked.model).mid(1, 1), QStringList{"10.0.2.1"});
    QCOMPARE(checked.model.rowCount(), 3);
    checked.model.setFavorite("10.0.3.1", false);
    QCOMPARE(checked.model.rowCount(), 3);

    // Collapsing removes exactly the group.
    checked.model.expandCurrentItem(idAt(checked.model, 0), false);
    QCOMPARE(checked.model.rowCount(), 2);

    LogCapture log;
    checked.model.expandCurrentItem(idAt(checked.model, 0), true);
    // An address missing from the server list is logged under the model's name.
    checked.model.setFavorite("10.9.9.9", true);
    QVERIFY(log.contains("RecentServersModel: Can't find server with IP '10.9.9.9'"));
}

void TestServerListModel::rebuildKeepsExpandedGroupsShown()
{
    GeneralSettings::instance()->saveFavorite("10.0.2.1", true);
    Checked checked("RecentServersModel", ServerListModel::Recent);
    checked.model.createRecentServerList(sample());
    checked.model.appendRecentServer(sample().at(0));
    checked.model.expandCurrentItem(idAt(checked.model, 0), true);
    checked.model.expandCurrentItem(idAt(checked.model, 2), true);
    QCOMPARE(checked.model.rowCount(), 4);

    // A new server list keeps both groups open, so collapsing still removes only members.
    checked.model.createRecentServerList(sample());
    QCOMPARE(checked.model.rowCount(), 4);
    // After the rebuild each group's member sits where it was before.
    QCOMPARE(ids(checked.model).at(1), QString("10.0.2.1"));
    QCOMPARE(ids(checked.model).at(3), QString("10.0.0.1"));
    checked.model.expandCurrentItem(idAt(checked.model, 0), false);
    QCOMPARE(checked.model.rowCount(), 3);
    // With favourites closed, row 1 is the recent header, whose CountryRole is "*2".
    QCOMPARE(checked.model.data(checked.model.index(1), ServerListModel::CountryRole).toString(),
             QString("*2"));
}

// Cases against the 5-row flat list: a range running past the end is cut to the rows that exist (3
// and 4), while a start outside 0 to 4 or a zero count removes nothing and returns false.
void TestServerListModel::removeRowsRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("inside") << 1 << 2 << true << 3;
    QTest::newRow("past the end is cut") << 3 << 10 << true << 3;
    QTest::newRow("negative row") << -1 << 1 << false << 5;
    QTest::newRow("row at the end") << 5 << 1 << false << 5;
    QTest::newRow("zero count") << 0 << 0 << false << 5;
}

void TestServerListModel::removeRowsRange()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(int, rowsAfter);
    Checked checked("RecomendedServersModel", ServerListModel::Recommended);
    checked.model.setServerList(sample());
    QCOMPARE(checked.model.removeRows(row, count), result);
    QCOMPARE(checked.model.rowCount(), rowsAfter);
}

void TestServerListModel::viewModels()
{
    QObject parent;
    ClassicViewModels models;
    // Before initialize no model exists, so the getters return null.
    QVERIFY(!models.allServerModel());
    models.initialize(&parent);
    QCOMPARE(models.recomendedServersModel()->objectName(), QString("RecomendedServersModel"));
    QCOMPARE(models.allServerModel()->feature(), ServerListModel::AllServers);
    QCOMPARE(models.recentServersModel()->parent(), &parent);
    // The recommended list is capped at 8 items, and the recent list reports -1.
    QCOMPARE(ServerListModel::maxAllowedItems(ServerListModel::Recommended), 8);
    QCOMPARE(ServerListModel::maxAllowedItems(ServerListModel::Recent), -1);

    models.recomendedServersModel()->setServerList(sample());
    models.allServerModel()->createServerList(sample(), true);
    models.setFavorite("10.0.0.2", true);
    QVERIFY(models.recomendedServersModel()
                ->data(models.recomendedServersModel()->index(1), ServerListModel::FavoriteRole)
                .toBool());
    QVERIFY(models.allServerModel()->sourceServerList().at(1).favorite());
}

// The models and the tester need only a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestServerListModel)
#include "tst_ServerListModel.moc"
