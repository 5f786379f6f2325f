/*
 * Table-driven checks of NetworkUtils' address tests and of containsIpAddress. Each row gives the
 * expected IPv4 and IPv6 answers, and the combined check must equal their OR.
 */
#include "base/NetworkUtils.h"

#include <QtTest>

class TestNetworkUtils : public QObject
{
    Q_OBJECT

private slots:
    void addressChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ipv4");
        QTest::addColumn<bool>("ipv6");

        QTest::newRow("dotted quad") << "10.0.0.1" << true << false;
        // Short forms and a single integer are rejected, even though they parse as addresses.
        QTest::newRow("short form parses but is refused") << "10.1" << false << false;
        QTest::newRow("single number") << "167772161" << false << false;
        QTest::newRow("octet out of range") << "10.0.0.256" << false << false;
        QTest::newRow("trailing dot") << "10.0.0.1." << false << false;
        // Qt's address parser ignores surrounding blanks.
        QTest::newRow("leading blank") << " 10.0.0.1" << true << false;
        // A port suffix makes the text invalid for both checks.
        QTest::newRow("with port") << "10.0.0.1:80" << false << false;
        QTest::newRow("ipv6 loopback") << "::1" << false << true;
        QTest::newRow("ipv6 full") << "fd00:dead:beef:cafe::1" << false << true;
        // An IPv6 address with an embedded IPv4 tail counts only as IPv6.
        QTest::newRow("ipv6 with v4 tail") << "::ffff:10.0.0.1" << false << true;
        QTest::newRow("host name") << "example.org" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("garbage") << "1.2.3.4; rm -rf /" << false << false;
    }

    void addressChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, ipv4);
        QFETCH(bool, ipv6);
        QCOMPARE(NetworkUtils::isValidIPv4Address(text), ipv4);
        QCOMPARE(NetworkUtils::isValidIPv6Address(text), ipv6);
        QCOMPARE(NetworkUtils::isValidIpAddress(text), ipv4 || ipv6);
    }

    void containsIpAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("isNull");

        // The surrounding text, the bracketed prefix and the ":port" are cut away, leaving just
        // the dotted quad.
        QTest::newRow("address with port")
            << "Peer Connection Initiated with [AF_INET]10.8.0.1:1194"
            << "10.8.0.1" << false;
        // When there are several addresses, the first one wins.
        QTest::newRow("first of two") << "from 1.2.3.4 to 5.6.7.8"
                                      << "1.2.3.4" << false;
        QTest::newRow("none") << "no address here" << QString() << true;
        // Three dotted numbers are not an address.
        QTest::newRow("three parts only") << "version 1.2.3" << QString() << true;
        QTest::newRow("empty") << "" << QString() << true;
    }

    void containsIpAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, isNull);
        const QString found = NetworkUtils::containsIpAddress(text);
        QCOMPARE(found, expected);
        // No match must return a null string, not merely an empty one.
        QCOMPARE(found.isNull(), isNull);
    }
};

QTEST_GUILESS_MAIN(TestNetworkUtils)
#include "tst_NetworkUtils.moc"
