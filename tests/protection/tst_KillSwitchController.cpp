// The kill-switch controller against the real vpn-service: the command lines the tool
// receives, the in-memory and persistent flags, and the start-up clean-up.
#include "RecordingService.h"
#include "protection/KillSwitchController.h"
#include "protection/StatusSettings.h"
#include "service/ServiceController.h"

#include <QLockFile>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

class tst_KillSwitchController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void toolPath();
    void enableAndDisable_data();
    void enableAndDisable();
    void enableWaitsForTheFlagInTheFile_data();
    void enableWaitsForTheFlagInTheFile();
    void disableWhileInactiveSendsNothing();
    void staleProtectionIsRemovedAtStart();
    void failedToolLeavesProtectionOff_data();
    void failedToolLeavesProtectionOff();
    void failedDisableKeepsTheRules_data();
    void failedDisableKeepsTheRules();

private:
    RecordingService m_service;
    QScopedPointer<ServiceController> m_controller;
};

void tst_KillSwitchController::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.log()));
    m_controller.reset(new ServiceController(true));
    QTRY_VERIFY(m_controller->isConnected());
}

void tst_KillSwitchController::init()
{
    StatusSettings().reset();
}

void tst_KillSwitchController::toolPath()
{
    QCOMPARE(KillSwitchController::killSwitchFileNamePath(),
             RecordingService::standInPath(QStringLiteral("killswitch")));
}

void tst_KillSwitchController::enableAndDisable_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("enableCall");
    // Without local access the fifth word is an empty pair of quotes: an empty argument.
    QTest::newRow("local devices blocked") << false << "[enable][all][203.0.113.7][]";
    QTest::newRow("local devices allowed") << true << "[enable][all][203.0.113.7][local]";
}

void tst_KillSwitchController::enableAndDisable()
{
    QFETCH(bool, local);
    QFETCH(QString, enableCall);
    const int before = m_service.calls(QStringLiteral("killswitch")).size();

    StatusSettings status;
    KillSwitchController controller(status);
    QTest::ignoreMessage(QtInfoMsg,
                         qPrintable(QStringLiteral("KillSwitchController: Activate protection, VPN "
                                                   "internal IP '10.8.0.2', VPN public IP: "
                                                   "'203.0.113.7', allow local devices: '%1'")
                                        .arg(local ? "true" : "false")));
    status.setKillswitchActivated(true); // as the VPN core does just before
    controller.activateProtection(QStringLiteral("10.8.0.2"), QStringLiteral("203.0.113.7"), local);
    QVERIFY(controller.activatedProtection());
    QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 1);
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).last(), enableCall);

    QTest::ignoreMessage(QtInfoMsg, "KillSwitchController: Disable protection");
    controller.disableKillSwitch();
    QVERIFY(!controller.activatedProtection());
    QVERIFY(!status.killswitchActivated());
    QVERIFY(!StatusSettings().killswitchActivated());
    QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 2);
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).last(),
             QStringLiteral("[disable][all]"));
}

namespace {
// The flag as the file on the disk holds it now, as a start after a crash would read it.
bool flagInFile(const StatusSettings &status)
{
    QFile file(status.fileName());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("killswitchActivated=true");
}
} // namespace

void tst_KillSwitchController::enableWaitsForTheFlagInTheFile_data()
{
    QTest::addColumn<bool>("disableMeanwhile");
    QTest::newRow("enable") << false;
    // A disable before the flag is written: the enable never leaves.
    QTest::newRow("disabled before the flag is written") << true;
}

// The kill switch's rules must not be in force before the status file says so: a crash in
// between leaves rules that the next start does not know to lift. The file is held up by
// its lock (as another writer of it would) while the protection is asked for.
void tst_KillSwitchController::enableWaitsForTheFlagInTheFile()
{
    QFETCH(bool, disableMeanwhile);
    StatusSettings status;
    KillSwitchController controller(status);
    const int before = m_service.calls(QStringLiteral("killswitch")).size();
    QLockFile fileLock(status.fileName() + QStringLiteral(".lock"));
    QVERIFY(fileLock.tryLock(0));

    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Activate protection"));
    status.setKillswitchActivated(true); // as the VPN core does just before
    controller.activateProtection(QStringLiteral("10.8.0.2"), QStringLiteral("203.0.113.7"), false);
    QVERIFY(controller.activatedProtection());
    QVERIFY(status.killswitchActivated());
    QTest::qWait(800);
    QVERIFY(!flagInFile(status));
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before);

    if (disableMeanwhile) {
        QTest::ignoreMessage(QtInfoMsg, "KillSwitchController: Disable protection");
        controller.disableKillSwitch();
    }
    fileLock.unlock();
    QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 1);
    if (disableMeanwhile) {
        QCOMPARE(m_service.calls(QStringLiteral("killswitch")).last(),
                 QStringLiteral("[disable][all]"));
        QTest::qWait(500);
        QCOMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 1);
        QVERIFY(!StatusSettings().killswitchActivated());
        return;
    }
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).last(),
             QStringLiteral("[enable][all][203.0.113.7][]"));
    QVERIFY(flagInFile(status));
}

void tst_KillSwitchController::disableWhileInactiveSendsNothing()
{
    StatusSettings status;
    status.setKillswitchActivated(true);
    KillSwitchController controller(status);
    const int before = m_service.calls(QStringLiteral("killswitch")).size();
    controller.disableKillSwitch();
    QTest::qWait(500);
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before);
    QVERIFY(status.killswitchActivated());
}

void tst_KillSwitchController::staleProtectionIsRemovedAtStart()
{
    StatusSettings().setKillswitchActivated(true); // left behind by a crashed run

    StatusSettings status;
    KillSwitchController controller(status);
    const int before = m_service.calls(QStringLiteral("killswitch")).size();
    QTest::ignoreMessage(QtWarningMsg, "KillSwitchController: Detected wrong killswitch status");
    controller.startupInitialization();
    QVERIFY(!status.killswitchActivated());
    QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 1);
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).last(),
             QStringLiteral("[disable][all]"));
    status.reset();
    QVERIFY(status.empty());

    // A clean start sends nothing.
    controller.startupInitialization();
    QTest::qWait(500);
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 1);
}

void tst_KillSwitchController::failedToolLeavesProtectionOff_data()
{
    QTest::addColumn<QString>("publicIp");
    QTest::addColumn<QString>("reason");
    QTest::newRow("tool fails") << RecordingService::failingAddress()
                                << "the kill switch tool failed with exit code 1";
    // The service refuses an address that is none: nothing runs.
    QTest::newRow("start refused") << "203.0.113.x"
                                   << "the service did not start the kill switch tool (status 1)";
}

void tst_KillSwitchController::failedToolLeavesProtectionOff()
{
    QFETCH(QString, publicIp);
    QFETCH(QString, reason);
    StatusSettings status;
    KillSwitchController controller(status);
    QSignalSpy failed(&controller, &KillSwitchController::protectionFailed);
    status.setKillswitchActivated(true); // as the VPN core does just before
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable("KillSwitchController: Kill switch failed: " + reason));
    controller.activateProtection(QStringLiteral("10.8.0.2"), publicIp, false);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toString(), "Kill switch error: " + reason);
    QVERIFY(!controller.activatedProtection());
    QVERIFY(!status.killswitchActivated());
    QVERIFY(!StatusSettings().killswitchActivated());
}

void tst_KillSwitchController::failedDisableKeepsTheRules_data()
{
    QTest::addColumn<bool>("atNextStart");
    QTest::newRow("lifted from the window") << false;
    QTest::newRow("lifted at the next start") << true;
}

// A disable that fails may leave the rules in force: the flags keep saying so, so that
// the window can lift them again and the next start tries once more.
void tst_KillSwitchController::failedDisableKeepsTheRules()
{
    QFETCH(bool, atNextStart);
    StatusSettings status;
    auto controller = std::make_unique<KillSwitchController>(status);
    QSignalSpy failed(controller.get(), &KillSwitchController::protectionFailed);
    const int before = m_service.calls(QStringLiteral("killswitch")).size();
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Activate protection"));
    status.setKillswitchActivated(true); // as the VPN core does just before
    controller->activateProtection(QStringLiteral("10.8.0.2"), QStringLiteral("203.0.113.7"),
                                   false);
    QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 1);

    m_service.setFailing(QStringLiteral("killswitch"), true);
    QTest::ignoreMessage(QtInfoMsg, "KillSwitchController: Disable protection");
    QTest::ignoreMessage(QtCriticalMsg, "KillSwitchController: Kill switch failed: the kill "
                                        "switch tool failed with exit code 1");
    controller->disableKillSwitch();
    QVERIFY(!controller->activatedProtection());
    QVERIFY(failed.wait(5000));
    m_service.setFailing(QStringLiteral("killswitch"), false);
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 2);
    QCOMPARE(failed.at(0).at(0).toString(),
             QStringLiteral("Kill switch error: the kill switch tool failed with exit code 1"));
    QVERIFY(controller->activatedProtection());
    QVERIFY(status.killswitchActivated());
    QVERIFY(StatusSettings().killswitchActivated());

    if (atNextStart) {
        controller.reset();
        StatusSettings next;
        KillSwitchController restarted(next);
        QTest::ignoreMessage(QtWarningMsg,
                             "KillSwitchController: Detected wrong killswitch status");
        restarted.startupInitialization();
        QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 3);
        QVERIFY(!restarted.activatedProtection());
    } else {
        controller->disableKillSwitch();
        QTRY_COMPARE(m_service.calls(QStringLiteral("killswitch")).size(), before + 3);
        QVERIFY(!controller->activatedProtection());
    }
    QCOMPARE(m_service.calls(QStringLiteral("killswitch")).last(),
             QStringLiteral("[disable][all]"));
    QTest::qWait(300); // the disable succeeded: nothing is reported
    QCOMPARE(failed.count(), 1);
    QVERIFY(!StatusSettings().killswitchActivated());
}

QTEST_GUILESS_MAIN(tst_KillSwitchController)
#include "tst_KillSwitchController.moc"
