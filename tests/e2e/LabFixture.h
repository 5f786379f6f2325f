// LabFixture: the test network (VpnLab) with what the VPN core's end-to-end tests run
// against it: the root-side tools beside the test programs, the machine's program data
// folder guarded, our vpn-service in the client namespace, the local HTTPS backend with a
// feed of the lab's server, and in this process the service controller, the API client
// and the settings the lab needs.
//
//   VARNEL_REQUIRE_LAB();                         // skips unless root with the development set
//   m_lab = std::make_unique<LabFixture>(QStringLiteral("abc"));
//   QVERIFY2(m_lab->start(), qPrintable(m_lab->errorString()));        // lab up, namespace
//   QVERIFY2(m_lab->startService(), qPrintable(m_lab->errorString())); // vpn-service
//   QVERIFY2(m_lab->startBackend(), qPrintable(m_lab->errorString())); // feed and GeoIP
//   QVERIFY2(m_lab->startClient(), qPrintable(m_lab->errorString()));  // controller, API
//   m_core = m_lab->newCore(&m_states); QVERIFY2(m_core, qPrintable(m_lab->errorString()));
//   ...
//   LabFixture::endCore(m_core, 300);              // disconnected, kill switch lifted, gone
//   m_lab.reset();                                 // the client side, the lab, the folder
//
// Link with the CMake target varnel_labfixture.
#pragma once

#include "TestSupport.h"
#include "VpnLab.h"
#include "records/ConnectionState.h"

#include <QList>
#include <QString>
#include <memory>

class DevBackend;
class NetworkApi;
class ProgramDataGuard;
class QProcess;
class QTemporaryDir;
class ServiceController;
class VpnCore;

class LabFixture : public VpnLab
{
public:
    explicit LabFixture(const QString &prefix);
    // The client side first, then the lab, then the program data folder as it was.
    ~LabFixture();

    // Copies the killswitch and dns tools beside the test programs, guards the program
    // data folder, brings the lab up and moves this thread into the client namespace.
    bool start();

    // Starts vpn-service in the client namespace (again, after it was killed) and waits
    // until it answers on port 57555.
    bool startService();
    QProcess *service() const { return m_service; }
    bool serviceRunning() const;

    // The local HTTPS backend, with a feed of the lab's server (de1.lab, Berlin) followed
    // by moreServers (serverEntry texts).
    bool startBackend(const QString &moreServers = QString());
    DevBackend *backend() const { return m_backend.get(); }
    static QString serverEntry(const QString &ip, const QString &name, const QString &city);

    // In this process: a service controller connected to the service, the API client, and
    // the lab's account, the kill switch on and the WireGuard key in the settings.
    bool startClient();
    NetworkApi *api() const { return m_api.get(); }

    // The lab's account, the kill switch on, reconnection on errors, no local devices,
    // automatic DNS and the lab's WireGuard address and key: what every lab client uses.
    static void applyClientSettings(const QString &user, const QString &password,
                                    const QString &wireGuardIp, const QString &wireGuardKey);

    // A VpnCore on a fresh status with the server list loaded (after startClient); null
    // when the list did not come. Its state changes go to states (cleared first) if given.
    std::unique_ptr<VpnCore> newCore(QList<int> *states = nullptr);
    // Disconnects the core if it is not, lifts the kill switch, lets settleMs pass and
    // deletes it; nothing when there is none.
    static void endCore(std::unique_ptr<VpnCore> &core, int settleMs);
    // Waits in the event loop (no sleeping) until the core is in the state.
    static bool waitForState(const VpnCore &core, ConnectionState::Id state, int timeoutMs);

    // From the client namespace: a ping answered within a second; the kill switch's table.
    bool reaches(const QString &address);
    bool killSwitchPresent();
    static QString killSwitchTable();

    static QString testAppDir();
    static QString programDir();

private:
    std::unique_ptr<ProgramDataGuard> m_dataGuard;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DevBackend> m_backend;
    std::unique_ptr<ServiceController> m_controller;
    std::unique_ptr<NetworkApi> m_api;
    QProcess *m_service = nullptr;
};

// Skips the test case unless it runs as root (a failure under CI=true) in a build that
// uses the development credential set, which the lab's servers know.
#define VARNEL_REQUIRE_LAB()                                                                       \
    do {                                                                                           \
        VARNEL_REQUIRE_ROOT();                                                                     \
        if (!VpnLab::usesDevCredentials())                                                         \
            QSKIP("this build embeds credentials of its own; the test network needs the "          \
                  "development set");                                                              \
    } while (false)
