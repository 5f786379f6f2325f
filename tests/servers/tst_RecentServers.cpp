// The rule of the "Recent" list: which servers it keeps, in which order, and how the stored
// ids are found again in the server list.
#include "servers/RecentServers.h"

#include <QtTest>

namespace {
Server server(int number)
{
    const QString ip = QStringLiteral("10.0.0.%1").arg(number);
    return Server(ip, QStringLiteral("de"), QStringLiteral("Berlin"),
                  QStringLiteral("s%1.example").arg(number), ip, 100, 1.0f, 0);
}

Servers servers(const QList<int> &numbers)
{
    Servers list;
    for (int number : numbers)
        list.append(server(number));
    return list;
}

// These are the expected stored ids. For servers built by server(), the id equals the name.
QStringList names(const QList<int> &numbers)
{
    QStringList list;
    for (int number : numbers)
        list.append(QStringLiteral("s%1.example").arg(number));
    return list;
}
} // namespace

class TestRecentServers : public QObject
{
    Q_OBJECT

private slots:
    // At most three ids are kept, with the newest last. For 1,2,3,1,4: reconnecting to 1 gives
    // 2,3,1, then 4 drops the oldest, giving 3,1,4.
    void connectingOrder_data()
    {
        QTest::addColumn<QList<int>>("connections");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("first") << QList<int>{1} << names({1});
        QTest::newRow("three") << QList<int>{1, 2, 3} << names({1, 2, 3});
        QTest::newRow("oldest dropped") << QList<int>{1, 2, 3, 4} << names({2, 3, 4});
        QTest::newRow("again is newest") << QList<int>{1, 2, 3, 1, 4} << names({3, 1, 4});
        QTest::newRow("same twice") << QList<int>{1, 1} << names({1});
        QTest::newRow("newest again") << QList<int>{1, 2, 3, 3} << names({1, 2, 3});
    }

    void connectingOrder()
    {
        QFETCH(QList<int>, connections);
        QFETCH(QStringList, stored);
        const Servers all = servers({1, 2, 3, 4, 5, 6});
        QStringList ids;
        for (int number : connections)
            ids = RecentServers::afterConnecting(RecentServers::find(ids, all), server(number));
        QCOMPARE(ids, stored);
        // Every stored id must be found again among all servers.
        QCOMPARE(RecentServers::find(ids, all).size(), stored.size());
    }

    void findKeepsStoredOrderAndSkipsUnknown()
    {
        const Servers all = servers({1, 2, 3, 4});
        // Results follow the stored order, not the server list's order, and an unknown id is
        // skipped without leaving a gap.
        const Servers found = RecentServers::find({"s3.example", "gone.example", "s1.example"}, all);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).ip(), QStringLiteral("10.0.0.3"));
        QCOMPARE(found.at(1).ip(), QStringLiteral("10.0.0.1"));
        QVERIFY(RecentServers::find({"s1.example"}, Servers()).isEmpty());
        QVERIFY(RecentServers::find({}, all).isEmpty());
    }

    void storageIds()
    {
        QCOMPARE(RecentServers::storageId(server(1)), QStringLiteral("s1.example"));
        // A server without an IPv4 address is stored by what it has.
        const Server country(QStringLiteral("de"), QStringLiteral("Germany"));
        QCOMPARE(RecentServers::storageId(country), country.ip());
        // Two entries with one address stand under the first one's name.
        Servers all = servers({1, 2});
        Server alias = server(2);
        alias.setName(QStringLiteral("alias.example"));
        all.append(alias);
        QCOMPARE(RecentServers::find({"alias.example"}, all).size(), 0);
        QCOMPARE(RecentServers::find({"s2.example"}, all).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecentServers)
#include "tst_RecentServers.moc"
