/*
 * Unit tests of the connection record types: state and protocol texts, DNS lists with and without
 * address validation, connection data with its DNS fallback, and the enums those types publish to
 * QML. initTestCase registers the record types once before any test slot runs, so that the QML
 * imports in qmlRegistrations can resolve. The other tests call the types directly.
 */
#include "app/QmlTypes.h"
#include "records/ConnectionData.h"
#include "records/ConnectionState.h"
#include "records/DnsSettings.h"
#include "records/DnsType.h"
#include "records/NetworkProtocol.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestConnectionRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerRecordTypes(); }

    // Each row gives a state id, its plain text and its display text. The last two rows check that
    // an id past the known range (9) and one below zero (-1) both fall back to Unknown, like id 7.
    void stateTexts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("display");

        QTest::newRow("Disconnected") << 0 << "Disconnected"
                                      << "Disconnected";
        QTest::newRow("Preparing") << 1 << "Preparing"
                                   << "Preparing";
        QTest::newRow("Connecting") << 2 << "Connecting"
                                    << "Connecting...";
        QTest::newRow("Connected") << 3 << "Connected"
                                   << "Connected";
        QTest::newRow("Disconnecting") << 4 << "Disconnecting"
                                       << "Disconnecting...";
        QTest::newRow("Reconnecting") << 5 << "Reconnecting"
                                      << "Reconnecting...";
        QTest::newRow("Error") << 6 << "Error"
                               << "Error!";
        QTest::newRow("Unknown") << 7 << "Unknown"
                                 << "Unknown";
        QTest::newRow("out of range") << 9 << "Unknown"
                                      << "Unknown";
        QTest::newRow("negative") << -1 << "Unknown"
                                  << "Unknown";
    }

    // With true, stateToString wraps the same text in single quotes, so 3 gives 'Connected'.
    // stateToTrString adds an ellipsis to the states in progress and an exclamation mark to Error.
    void stateTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, display);
        QCOMPARE(ConnectionState::stateToString(id), text);
        QCOMPARE(ConnectionState::stateToString(id, true), QStringLiteral("'%1'").arg(text));
        QCOMPARE(ConnectionState::stateToTrString(id), display);
    }

    void protocolTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("udp") << 0 << "OpenVPN (UDP)";
        QTest::newRow("tcp") << 1 << "OpenVPN (TCP)";
        QTest::newRow("stealth") << 2 << "Stealth";
        QTest::newRow("wireguard") << 3 << "WireGuard";
        // A value past WireGuard yields an empty text, and its lower-case form is empty too.
        QTest::newRow("unknown") << 4 << "";
    }

    void protocolTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(NetworkProtocol::toString(value), text);
        // With the flag, the lower-case form is returned, so 2 gives stealth.
        QCOMPARE(NetworkProtocol::toString(value, true), text.toLower());
    }

    void dnsSettings()
    {
        // An empty list is written as none only when the flag is true and as an empty text
        // otherwise, and it counts as invalid.
        DnsSettings empty;
        QCOMPARE(empty.toCommaSeparatedString(true), QStringLiteral("none"));
        QCOMPARE(empty.toCommaSeparatedString(false), QString());
        QVERIFY(!empty.isValid());
        QCOMPARE(DnsSettings(QString()).dnsList(), QStringList());

        DnsSettings two(QStringList{"1.1.1.1", "8.8.8.8"}, false);
        QCOMPARE(two.toCommaSeparatedString(true), QStringLiteral("1.1.1.1,8.8.8.8"));
        // toString takes an index into the list. 1 is the second address, while 2 and -1 fall
        // outside the list and give an empty text.
        QCOMPARE(two.toString(1), QStringLiteral("8.8.8.8"));
        QCOMPARE(two.toString(2), QString());
        QCOMPARE(two.toString(-1), QString());
        QVERIFY(two.isValid());

        // With validation on, entries that are not IP addresses are dropped at construction: foo
        // disappears, and the IPv4 and IPv6 entries keep their order.
        DnsSettings validated(QStringList{"1.1.1.1", "foo", "::1"}, true);
        QCOMPARE(validated.dnsList(), (QStringList{"1.1.1.1", "::1"}));

        // Without validation the bad entry is kept, and isValid then reports the whole list as
        // invalid.
        DnsSettings unvalidated(QStringList{"1.1.1.1", "foo"}, false);
        QVERIFY(!unvalidated.isValid());

        DnsSettings appended;
        // append ignores an empty address. Assigning a QStringList replaces the list instead of
        // adding to it.
        appended.append(QString());
        appended.append(QStringLiteral("9.9.9.9"));
        QCOMPARE(appended.dnsList(), QStringList{"9.9.9.9"});
        appended = QStringList{"1.0.0.1"};
        QCOMPARE(appended.dnsList(), QStringList{"1.0.0.1"});
        appended.clear();
        QVERIFY(appended.dnsList().isEmpty());

        // These are the fixed VPN DNS addresses; connectionData expects the IPv4 one as its
        // fallback.
        QCOMPARE(DnsSettings::vpnDnsIPv4Predefined(), QStringLiteral("172.16.0.1"));
        QCOMPARE(DnsSettings::vpnDnsIPv6Predefined(), QStringLiteral("fd00:dead:beef:cafe::1"));
    }

    void connectionData_data()
    {
        QTest::addColumn<QStringList>("dns");
        QTest::addColumn<QStringList>("safe");

        QTest::newRow("valid list")
            << QStringList{"1.1.1.1", "::1"} << QStringList{"1.1.1.1", "::1"};
        // safeDnsSettings falls back to the predefined VPN IPv4 address both when the custom list
        // is empty and when its only entry is not an address. A valid list passes through
        // unchanged.
        QTest::newRow("empty list") << QStringList{} << QStringList{"172.16.0.1"};
        QTest::newRow("one invalid entry") << QStringList{"nope"} << QStringList{"172.16.0.1"};
    }

    void connectionData()
    {
        QFETCH(QStringList, dns);
        QFETCH(QStringList, safe);
        // The DNS list is built unvalidated, so the invalid row reaches ConnectionData as given,
        // and the fallback in safeDnsSettings is what replaces it.
        const ConnectionData data(QStringLiteral("user"), QStringLiteral("pw"),
                                  QStringLiteral("10.0.0.1"), NetworkProtocol::Stealth, 443, true,
                                  false, true, DnsSettings(dns, false),
                                  DnsType::UseCustomAddresses);
        QCOMPARE(data.safeDnsSettings().dnsList(), safe);
        // vpnDnsSettings holds the predefined address whatever custom list was given.
        QCOMPARE(data.vpnDnsSettings.dnsList(), QStringList{"172.16.0.1"});
        QCOMPARE(data.port, quint16(443));
        QCOMPARE(data.networkProtocol, NetworkProtocol::Stealth);
        QVERIFY(data.isValid());
    }

    void connectionDataDefaultsAndValidity()
    {
        const ConnectionData empty;
        QVERIFY(!empty.isValid());
        QCOMPARE(empty.port, quint16(0));
        QVERIFY(!empty.autoReconnectionOnError && !empty.ipv6Enabled &&
                !empty.allowAccessToLocalDevices);
        QVERIFY(empty.dnsSettings().dnsList().isEmpty() &&
                empty.vpnDnsSettings.dnsList().isEmpty());

        // A record with user and server but no password, port 0 and no DNS list must not be valid.
        const ConnectionData noPassword(QStringLiteral("user"), QString(),
                                        QStringLiteral("10.0.0.1"), NetworkProtocol::OpenVpnUdp, 0,
                                        false, false, false, DnsSettings(),
                                        DnsType::ObtainAutomatically);
        QVERIFY(!noPassword.isValid());
    }

    void qmlRegistrations()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The enum values are read through the module imports, and the numbers seen from QML must
        // equal those used in C++ (Connected 3, Reconnecting 5, Stealth 2, UseCustomAddresses 1).
        // A ConnectionState instance is also created.
        component.setData("import QtQml 2.15\n"
                          "import ConnectionState 1.0\n"
                          "import VpnQmlTypes 1.0\n"
                          "QtObject {\n"
                          "  property int connected: ConnectionState.Connected\n"
                          "  property int reconnecting: ConnectionState.Reconnecting\n"
                          "  property int stealth: NetworkProtocol.Stealth\n"
                          "  property int custom: DnsType.UseCustomAddresses\n"
                          "  property var state: ConnectionState {}\n"
                          "}\n",
                          QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("connected").toInt(), 3);
        QCOMPARE(object->property("reconnecting").toInt(), 5);
        QCOMPARE(object->property("stealth").toInt(), 2);
        QCOMPARE(object->property("custom").toInt(), 1);

        QQmlComponent creating(&engine);
        // NetworkProtocol is published for its enums only, so creating an instance must fail with
        // that error text.
        creating.setData("import QtQml 2.15\nimport VpnQmlTypes 1.0\nQtObject { property var p: "
                         "NetworkProtocol {} }\n",
                         QUrl());
        QVERIFY(creating.isError());
        QVERIFY(creating.errorString().contains(QStringLiteral("Error: only enums")));

        // The registration must also cover the Application::Id meta type.
        QVERIFY(QMetaType::type("Application::Id") != QMetaType::UnknownType);
    }
};

QTEST_GUILESS_MAIN(TestConnectionRecords)
#include "tst_ConnectionRecords.moc"
