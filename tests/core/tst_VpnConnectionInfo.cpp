// Live connection information: the clock texts, the counters, the internal address and
// the order and texts of the checks before a connection.
#include "core/VpnConnectionInfo.h"
#include "records/SpeedInfo.h"
#include "settings/GeneralSettings.h"
#include "vpn/SupportedProtocols.h"
#include "vpn/WireGuardClient.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// ClockedInfo overrides the clock hook, so the online time is measured against the field 'now',
// which tests move by hand, instead of the wall clock.
class ClockedInfo : public VpnConnectionInfo
{
public:
    // The field starts at the real time of construction; that value is also the start that a
    // manual tick measures from.
    QDateTime now = QDateTime::currentDateTime();

protected:
    QDateTime currentDateTime() const override { return now; }
};

} // namespace

class tst_VpnConnectionInfo : public QObject
{
    Q_OBJECT

private slots:
    void elapsedTimeText_data();
    void elapsedTimeText();
    void clockRunsAcrossMidnight();
    void countersAndAddress();
    void clearSendsNothing();
    void bestStringForCountry();
    void prepare_data();
    void prepare();
};

// Hours are not wrapped at 24 and may grow past two digits. For example, 90061 s is 25 h, 1 min
// and 1 s, giving "25:01:01", and 360000 s gives "100:00:00".
void tst_VpnConnectionInfo::elapsedTimeText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("59 s") << qint64(59) << "00:00:59";
    QTest::newRow("one hour") << qint64(3600) << "01:00:00";
    QTest::newRow("a day and more") << qint64(90061) << "25:01:01";
    QTest::newRow("hundred hours") << qint64(360000) << "100:00:00";
}

void tst_VpnConnectionInfo::elapsedTimeText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(VpnConnectionInfo::elapsedTimeText(seconds), text);
}

void tst_VpnConnectionInfo::clockRunsAcrossMidnight()
{
    // Before the timer starts, the text is already at zero.
    ClockedInfo info;
    QCOMPARE(info.vpnOnlineTime(), QStringLiteral("00:00:00"));
    QSignalSpy spy(&info, &VpnConnectionInfo::vpnOnlineTimeChanged);
    // The clock is set to 23:30, half an hour before midnight, before the timer starts.
    info.now = QDateTime(QDate(2026, 12, 13), QTime(23, 30, 0));
    // Starting the timer emits the text once at once, before any tick.
    info.setOnlineActivityTimer(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toString(), QStringLiteral("00:00:00"));
    QVERIFY(info.onlineActivityTimerIsActive());

    // Moving 'now' to 00:30 on the next day must read as one hour, so the difference is taken
    // between full date-times, not between times of day.
    info.now = QDateTime(QDate(2026, 12, 14), QTime(0, 30, 0));
    // QTRY waits because the new text only comes with a tick of the timer in the event loop.
    QTRY_COMPARE(info.vpnOnlineTime(), QStringLiteral("01:00:00"));
    // Emitted on every tick, also when the text stays the same.
    const int ticks = spy.count();
    // At least two more emissions are required after the text has settled, although the text no
    // longer changes.
    QTRY_VERIFY(spy.count() > ticks + 1);

    // Stopping the timer also resets the shown time to zero.
    info.setOnlineActivityTimer(false);
    QVERIFY(!info.onlineActivityTimerIsActive());
    QCOMPARE(info.vpnOnlineTime(), QStringLiteral("00:00:00"));
}

void tst_VpnConnectionInfo::countersAndAddress()
{
    VpnConnectionInfo info;
    QSignalSpy address(&info, &VpnConnectionInfo::vpnServerInternalIpChanged);
    // The same address comes twice, but only the first changes the value, so the second must emit
    // nothing.
    info.onAssignedInternalIp(QStringLiteral("10.8.0.2"));
    info.onAssignedInternalIp(QStringLiteral("10.8.0.2"));
    QCOMPARE(address.count(), 1);
    QCOMPARE(info.vpnServerInternalIp(), QStringLiteral("10.8.0.2"));

    QSignalSpy downloaded(&info, &VpnConnectionInfo::downloadedChanged);
    QSignalSpy uploaded(&info, &VpnConnectionInfo::uploadedChanged);
    // The first argument is the download count and the second the upload count. A single update
    // emits each change signal once.
    info.onByteCountChanged(2048, 512);
    QCOMPARE(info.downloaded()->count(), quint64(2048));
    QCOMPARE(info.uploaded()->count(), quint64(512));
    QCOMPARE(downloaded.count(), 1);
    QCOMPARE(uploaded.count(), 1);

    info.setVpnServerIp(QStringLiteral("203.0.113.7"));
    QCOMPARE(info.vpnServerIp(), QStringLiteral("203.0.113.7"));
    info.clearVpnServerIp();
    QVERIFY(info.vpnServerIp().isEmpty());
}

void tst_VpnConnectionInfo::clearSendsNothing()
{
    ClockedInfo info;
    // Every field is filled first, so that clear has something to reset.
    info.onAssignedInternalIp(QStringLiteral("10.8.0.2"));
    info.onByteCountChanged(10, 20);
    // The timer stays off, so only the manual tick below updates the text.
    info.setOnlineActivityTimer(false);
    // Moving 75 s past the starting 'now' gives 1 min 15 s, so the manual tick yields "00:01:15".
    info.now = info.now.addSecs(75);
    info.onOnlineActivityTimerEvent();
    QCOMPARE(info.vpnOnlineTime(), QStringLiteral("00:01:15"));

    // The spies are created after the setup, so they count only what clear emits.
    QSignalSpy address(&info, &VpnConnectionInfo::vpnServerInternalIpChanged);
    QSignalSpy time(&info, &VpnConnectionInfo::vpnOnlineTimeChanged);
    QSignalSpy downloaded(&info, &VpnConnectionInfo::downloadedChanged);
    // clear resets the address, the clock text and both counters without emitting any change
    // signal, as the total of zero below requires.
    info.clear();
    QVERIFY(info.vpnServerInternalIp().isEmpty());
    QCOMPARE(info.vpnOnlineTime(), QStringLiteral("00:00:00"));
    QCOMPARE(info.downloaded()->count(), quint64(0));
    QCOMPARE(info.uploaded()->count(), quint64(0));
    QCOMPARE(address.count() + time.count() + downloaded.count(), 0);
}

void tst_VpnConnectionInfo::bestStringForCountry()
{
    VpnConnectionInfo info;
    // The country code comes out in upper case inside the text; an empty code gives an empty text.
    QCOMPARE(info.bestStringForCountry(QStringLiteral("de")), QStringLiteral("Best in DE"));
    QCOMPARE(info.bestStringForCountry(QString()), QString());
}

void tst_VpnConnectionInfo::prepare_data()
{
    QTest::addColumn<bool>("wireGuard");
    QTest::addColumn<bool>("wireGuardData");
    QTest::addColumn<bool>("credentials");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("error"); // -1: the connection may start
    QTest::addColumn<QString>("text");

    // The address comes from a documentation-only range and is only checked for being non-empty.
    const QString server = QStringLiteral("203.0.113.7");
    const QString authText = QStringLiteral("Username or password is empty!");
    const QString serverText = QStringLiteral("VPN server IP is empty!");
    QTest::newRow("no credentials, no server")
        << false << false << false << QString() << int(VpnConnectionInfo::AuthDataInvalid)
        << authText;
    QTest::newRow("no server") << false << false << true << QString()
                               << int(VpnConnectionInfo::ServerDataInvalid) << serverText;
    QTest::newRow("OpenVPN ready") << false << false << true << server << -1 << QString();

    // WireGuard is checked first, before the credentials.
    if (SupportedProtocols::instance()->wireGuardIsSupported()) {
        QTest::newRow("WireGuard without its data")
            << true << false << false << server << int(VpnConnectionInfo::WireGuardDataInvalid)
            << QStringLiteral("Auth data is empty");
        QTest::newRow("WireGuard without credentials")
            << true << true << false << server << int(VpnConnectionInfo::AuthDataInvalid)
            << authText;
        QTest::newRow("WireGuard ready") << true << true << true << server << -1 << QString();
    } else {
        QTest::newRow("WireGuard not supported")
            << true << true << false << server << int(VpnConnectionInfo::WireGuardNotSupported)
            << SupportedProtocols::instance()->wireGuardErrorMessage();
    }
}

void tst_VpnConnectionInfo::prepare()
{
    QFETCH(bool, wireGuard);
    QFETCH(bool, wireGuardData);
    QFETCH(bool, credentials);
    QFETCH(QString, server);
    QFETCH(int, error);
    QFETCH(QString, text);

    // The settings and the WireGuard data are shared, static state, so each row sets every one of
    // them again and no earlier row leaks into it.
    GeneralSettings *settings = GeneralSettings::instance();
    settings->setNetworkProtocol(wireGuard ? NetworkProtocol::WireGuard
                                           : NetworkProtocol::OpenVpnUdp);
    settings->setUserName(credentials ? QStringLiteral("user") : QString());
    settings->setPassword(credentials ? QStringLiteral("secret pw") : QString());
    // Without wireGuardData, the default config stays empty and is passed on in that state.
    WireGuardConfig config;
    if (wireGuardData)
        config.setData(QStringLiteral("10.10.0.2"),
                       QStringLiteral("eC7dsUM0lO3Nl0wS5cJ5bR9hZbQ8bMvkhVhXyQeD1Xc="),
                       QStringLiteral("unused"));
    WireGuardClient::setData(config);

    VpnConnectionInfo info;
    // An old error text is set first, so the test can see prepare clear it.
    info.setVpnConnectionErrorText(QStringLiteral("old error"));
    info.setVpnServerIp(server);
    // The spies start after the setup, so they record only what prepare emits.
    QSignalSpy errors(&info, &VpnConnectionInfo::vpnConnectionErrorChanged);
    QSignalSpy texts(&info, &VpnConnectionInfo::vpnConnectionErrorTextChanged);
    // Only the credential and server failures log a warning, with the "VpnConnectionInfo: " prefix
    // before the text.
    if (error == VpnConnectionInfo::AuthDataInvalid ||
        error == VpnConnectionInfo::ServerDataInvalid)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("VpnConnectionInfo: ") + text));

    // prepare returns true exactly when the row expects no error.
    QCOMPARE(info.prepare(), error < 0);
    QVERIFY(texts.count() >= 1);
    // The first text signal always clears the old error, whatever the outcome.
    QCOMPARE(texts.first().at(0).toString(), QString()); // cleared first
    // On success, prepare emits only that clearing and no error signal.
    if (error < 0) {
        QCOMPARE(texts.count(), 1);
        QCOMPARE(errors.count(), 0);
        QVERIFY(info.vpnConnectionErrorText().isEmpty());
        return;
    }
    // On failure, prepare emits one error signal carrying the row's VpnError, and a second text
    // signal carrying the error text.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(int(errors.first().at(0).value<VpnConnectionInfo::VpnError>()), error);
    QCOMPARE(texts.count(), 2);
    QCOMPARE(texts.last().at(0).toString(), text);
    // The WireGuard texts are only signalled, not kept.
    const bool kept = error == VpnConnectionInfo::AuthDataInvalid ||
                      error == VpnConnectionInfo::ServerDataInvalid;
    QCOMPARE(info.vpnConnectionErrorText(), kept ? text : QString());
}

QTEST_GUILESS_MAIN(tst_VpnConnectionInfo)
#include "tst_VpnConnectionInfo.moc"
