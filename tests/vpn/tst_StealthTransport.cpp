// Stealth's TLS tunnel failing: stunnel that cannot be run, that rejects its start, or the
// real stunnel that cannot listen on its local port. The attempt shows Connecting at once
// and ends in Error with the reason, never silently. The test runs in a network namespace
// of its own, where it holds stunnel's local port.
#include "ProgramDataGuard.h"
#include "TestSupport.h"
#include "service/ServiceController.h"
#include "vpn/OpenVpnClient.h"
#include "vpn/Stunnel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <sched.h>

class TestStealthTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failureEndsTheAttempt_data();
    void failureEndsTheAttempt();

private:
    static bool writeScript(const QString &path, const QByteArray &text);

    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<ServiceController> m_controller;
};

bool TestStealthTransport::writeScript(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
}

void TestStealthTransport::initTestCase()
{
    qRegisterMetaType<ConnectionState::Id>();
    VARNEL_REQUIRE_ROOT();
    // A network of its own: the local port stunnel listens on is this test's to hold.
    QCOMPARE(::unshare(CLONE_NEWNET), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("set"),
                                                      QStringLiteral("lo"), QStringLiteral("up")}),
             0);
    m_dataGuard = std::make_unique<ProgramDataGuard>();
    // Never reached: openvpn is asked for only once stunnel is ready.
    QVERIFY(
        writeScript(QCoreApplication::applicationDirPath() + QStringLiteral("/openvpn/bin/openvpn"),
                    "#!/bin/sh\nexit 1\n"));
    m_controller = std::make_unique<ServiceController>(false);
}

void TestStealthTransport::cleanupTestCase()
{
    QFile::remove(Stunnel::appFileNamePath());
    m_controller.reset();
    m_dataGuard.reset();
}

void TestStealthTransport::failureEndsTheAttempt_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("nothingRuns");
    QTest::newRow("stunnel cannot be run")
        << "none"
        << "Stealth mode failed: stunnel could not be run" << true;
    QTest::newRow("stunnel ends at once")
        << "stand-in"
        << "Stealth mode failed: stunnel ended with exit code 1" << true;
    // It reports a good configuration, then cannot listen: openvpn may be asked for.
    QTest::newRow("local port taken")
        << "real"
        << "Stealth mode failed: stunnel ended with exit code 1" << false;
}

void TestStealthTransport::failureEndsTheAttempt()
{
    QFETCH(QString, program);
    QFETCH(QString, reason);
    QFETCH(bool, nothingRuns);
    const QString path = Stunnel::appFileNamePath();
    QFile::remove(path);
    if (program == QLatin1String("stand-in")) {
        QVERIFY(writeScript(path, "#!/bin/sh\necho '[!] Configuration failed'\nexit 1\n"));
    } else if (program == QLatin1String("real")) {
        const QString real = QStandardPaths::findExecutable(QStringLiteral("stunnel"));
        QVERIFY2(!real.isEmpty(), "stunnel is not installed");
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(QFile::copy(real, path));
    }
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, 1194));

    OpenVpnClient client;
    client.setConnectionData(
        ConnectionData(QStringLiteral("demo"), QStringLiteral("secret"),
                       QStringLiteral("127.0.0.1"), NetworkProtocol::Stealth, 443, true, false,
                       false, DnsSettings(QStringList(), false), DnsType::ObtainAutomatically));
    QSignalSpy states(&client, &VpnClient::connectionStateChanged);
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("OpenVpnClient: Critical error, can't start "
                                                   "Stealth mode properly: ") +
                                    reason));
    QVERIFY(client.start());
    // At once: the click shows that something happens.
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ConnectionState::Id>(), ConnectionState::Connecting);

    QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 2, 10000);
    QCOMPARE(states.at(1).at(0).value<ConnectionState::Id>(), ConnectionState::Error);
    QCOMPARE(states.at(1).at(1).toString(), reason);
    QCOMPARE(client.lastError(), reason);
    if (nothingRuns) {
        // Nothing is left that could end later: the attempt is over.
        QTRY_COMPARE_WITH_TIMEOUT(states.count(), 3, 5000);
        QCOMPARE(states.at(2).at(0).value<ConnectionState::Id>(), ConnectionState::Disconnected);
    }
    QTest::qWait(300);
    for (const QList<QVariant> &state : qAsConst(states))
        QVERIFY(state.at(0).value<ConnectionState::Id>() != ConnectionState::Connected);
}

QTEST_GUILESS_MAIN(TestStealthTransport)
#include "tst_StealthTransport.moc"
