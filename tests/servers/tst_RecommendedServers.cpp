// The rule of the recommended list and of the best server of a country: latency results
// in arrival order, failures among them, unknown and hostile entries.
#include "servers/RecommendedServers.h"

#include <QtTest>

namespace {
// Builds a server whose id and name both carry the address, so each address in a row maps to one
// distinct entry; only the country and the address differ between calls.
Server server(const QString &country, const QString &ip)
{
    return Server(QStringLiteral("id-") + ip, country, QStringLiteral("City"),
                  QStringLiteral("name-") + ip, ip, 10, 10.0f, 1);
}

// de: .1 .2, fr: .3, us: .4, nl: .5, ch: an IPv6 server.
Servers fiveCountries()
{
    // Germany holds two servers so the rows can check that a country yields one entry; the IPv6
    // address checks that colons inside an address are not taken for the separator.
    return {server("de", "10.0.0.1"), server("de", "10.0.0.2"), server("fr", "10.0.0.3"),
            server("us", "10.0.0.4"), server("nl", "10.0.0.5"), server("ch", "fd00::5")};
}
} // namespace

class TestRecommendedServers : public QObject
{
    Q_OBJECT

private slots:
    void recommended_data()
    {
        QTest::addColumn<QStringList>("pings");
        QTest::addColumn<Servers>("all");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("expected");

        const Servers all = fiveCountries();
        // Each result is "address:latency". For de, .2 (5) beats .1 (6), so .1 is dropped; nl and
        // ch sent no result and do not appear.
        QTest::newRow("one per country, best first")
            << QStringList{"10.0.0.2:5", "10.0.0.1:6", "10.0.0.4:9", "10.0.0.3:20"} << all << 8
            << QStringList{"10.0.0.2", "10.0.0.4", "10.0.0.3"};
        QTest::newRow("at most the maximum")
            << QStringList{"10.0.0.5:1", "10.0.0.1:2", "10.0.0.3:3", "10.0.0.4:4"} << all << 2
            << QStringList{"10.0.0.5", "10.0.0.1"};
        QTest::newRow("unknown addresses and garbage skipped")
            << QStringList{"10.9.9.9:1", "", ":", "garbage", "10.0.0.3:7"} << all << 8
            << QStringList{"10.0.0.3"};
        QTest::newRow("no results") << QStringList{} << all << 8 << QStringList{};
        QTest::newRow("no servers") << QStringList{"10.0.0.1:5"} << Servers{} << 8 << QStringList{};
        // A maximum of 0 returns nothing even though a valid result exists.
        QTest::newRow("zero maximum") << QStringList{"10.0.0.1:5"} << all << 0 << QStringList{};

        // Results come in the order they arrived, not by latency.
        QTest::newRow("arrival order sorted by latency")
            << QStringList{"10.0.0.3:20", "10.0.0.1:6", "10.0.0.5:13", "10.0.0.4:9"} << all << 8
            << QStringList{"10.0.0.1", "10.0.0.4", "10.0.0.5", "10.0.0.3"};
        // All three share latency 7, so the expected list holds only if sorting keeps equal
        // entries in arrival order.
        QTest::newRow("equal latency keeps arrival order")
            << QStringList{"10.0.0.4:7", "10.0.0.3:7", "10.0.0.5:7"} << all << 8
            << QStringList{"10.0.0.4", "10.0.0.3", "10.0.0.5"};
        // The cut to the maximum comes after sorting: arrival order would give .3 and .4, but the
        // fastest are .5 (3) and .1 (4).
        QTest::newRow("the maximum takes the fastest")
            << QStringList{"10.0.0.3:50", "10.0.0.4:40", "10.0.0.5:3", "10.0.0.1:4"} << all << 2
            << QStringList{"10.0.0.5", "10.0.0.1"};

        // Servers that never answered.
        QTest::newRow("failures left out")
            << QStringList{"10.0.0.5:100000", "10.0.0.3:7", "10.0.0.1:100000", "10.0.0.4:3"} << all
            << 8 << QStringList{"10.0.0.4", "10.0.0.3"};
        // 100000 marks a server that never answered; .1 failed and arrived first, yet .2 with 40
        // stands for de.
        QTest::newRow("a failed server does not stand for its country")
            << QStringList{"10.0.0.1:100000", "10.0.0.2:40"} << all << 8 << QStringList{"10.0.0.2"};
        // When nothing answered, the failed servers are kept unsorted and still one per country:
        // .2 is dropped because .1 came first for de.
        QTest::newRow("all failed: all kept in arrival order")
            << QStringList{"10.0.0.3:100000", "10.0.0.1:100000", "10.0.0.2:100000",
                           "10.0.0.4:100000"}
            << all << 8 << QStringList{"10.0.0.3", "10.0.0.1", "10.0.0.4"};
        // An answer from an unknown address does not count as an answer, so the all-failed rule
        // still applies and keeps .3.
        QTest::newRow("only an unknown address answered")
            << QStringList{"10.9.9.9:1", "10.0.0.3:100000"} << all << 8 << QStringList{"10.0.0.3"};
        // 4000000000 lies above 100000 and counts as a failure, while 99999 is an answer, so only
        // .4 remains.
        QTest::newRow("above the failure value is a failure")
            << QStringList{"10.0.0.3:4000000000", "10.0.0.4:99999"} << all << 8
            << QStringList{"10.0.0.4"};

        // Hostile and odd entries.
        QTest::newRow("unreadable values skipped") << QStringList{"10.0.0.1:abc",
                                                                  "10.0.0.3:-5",
                                                                  "10.0.0.4:",
                                                                  "10.0.0.5:1e3",
                                                                  "10.0.0.2:99999999999999999999",
                                                                  "10.0.0.3:5:6",
                                                                  ":5",
                                                                  "10.0.0.4 :5",
                                                                  "10.0.0.5:12"}
                                                   << all << 8 << QStringList{"10.0.0.5"};
        QTest::newRow("IPv6 address kept whole") << QStringList{"fd00::5:4", "10.0.0.3:9"} << all
                                                 << 8 << QStringList{"fd00::5", "10.0.0.3"};
        // Address .3 first failed and then answered 8; the answer counts, so .3 is ranked by 8,
        // ahead of .4 (9).
        QTest::newRow("same address twice")
            << QStringList{"10.0.0.3:100000", "10.0.0.3:8", "10.0.0.4:9"} << all << 8
            << QStringList{"10.0.0.3", "10.0.0.4"};

        // Twelve servers, each in its own country c0..c11 at 10.1.0.(i+1) with latency i, so the
        // one-per-country rule removes none and only the maximum cuts the list.
        Servers many;
        QStringList pings;
        QStringList reversed;
        QStringList expected;
        for (int i = 0; i < 12; ++i) {
            const QString ip = QStringLiteral("10.1.0.%1").arg(i + 1);
            many.append(server(QStringLiteral("c%1").arg(i), ip));
            pings.append(ip + QStringLiteral(":%1").arg(i));
            // reversed holds the same results in descending latency, so the slowest arrives first.
            reversed.prepend(pings.constLast());
            // The eight lowest latencies are 0..7, from i = 0..7; latency 0 must count as an
            // answer.
            if (i < 8)
                expected.append(ip);
        }
        // Both rows expect the same list, so the result depends on latency alone and not on
        // arrival order.
        QTest::newRow("twelve countries give eight") << pings << many << 8 << expected;
        QTest::newRow("twelve countries give the eight fastest")
            << reversed << many << 8 << expected;
    }

    void recommended()
    {
        QFETCH(QStringList, pings);
        QFETCH(Servers, all);
        QFETCH(int, maximum);
        QFETCH(QStringList, expected);
        // serverList reduces the returned servers to their addresses, so the comparison checks
        // which servers were chosen and in what order.
        QCOMPARE(Server::serverList(RecommendedServers::recommended(pings, all, maximum)),
                 expected);
    }

    void best_data()
    {
        QTest::addColumn<QStringList>("pings");
        QTest::addColumn<QString>("expected");

        // Every row here runs against the two de servers .1 and .2 built in best().
        QTest::newRow("fastest, not first to arrive")
            << QStringList{"10.0.0.2:30", "10.0.0.1:12"} << "10.0.0.1";
        QTest::newRow("a failure arriving first is not chosen")
            << QStringList{"10.0.0.1:100000", "10.0.0.2:250"} << "10.0.0.2";
        // When every result is a failure, the first one to arrive wins, here .2.
        QTest::newRow("every server failed: the first")
            << QStringList{"10.0.0.2:100000", "10.0.0.1:100000"} << "10.0.0.2";
        // No known address yields a default Server with an empty ip.
        QTest::newRow("unknown addresses only") << QStringList{"10.9.9.9:1"} << QString();
        QTest::newRow("no results") << QStringList{} << QString();
    }

    void best()
    {
        QFETCH(QStringList, pings);
        QFETCH(QString, expected);
        const Servers germany{server("de", "10.0.0.1"), server("de", "10.0.0.2")};
        const Server chosen = RecommendedServers::best(pings, germany);
        QCOMPARE(chosen.ip(), expected);
        // Ties validity to the expected address, so an empty result must also be an invalid
        // server.
        QCOMPARE(chosen.isValid(), !expected.isEmpty());
    }

    // The first server of an address stands for it, as in the lists elsewhere.
    void firstServerOfAnAddress()
    {
        // Two servers share one address in different countries; a single result for that address
        // yields one ranked entry, the one listed first.
        Servers all{server("de", "10.0.0.1"), server("fr", "10.0.0.1")};
        const Servers ranked = RecommendedServers::ranked({"10.0.0.1:5"}, all);
        QCOMPARE(ranked.size(), 1);
        QCOMPARE(ranked.first().countryCode(), QStringLiteral("de"));
    }
};

QTEST_GUILESS_MAIN(TestRecommendedServers)
#include "tst_RecommendedServers.moc"
