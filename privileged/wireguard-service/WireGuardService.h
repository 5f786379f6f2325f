// WireGuardService: one WireGuard tunnel for the life of this process.
//
// Reads the configuration file, creates the interface (the kernel's WireGuard when it is
// there, else wireguard-go in the foreground as a child), applies the address, routes
// all traffic through the tunnel except the endpoint, switches the resolver to the DNS
// line (saving what was there in the same data file as the dns tool, so that a killed
// run's change is put back by the next start), and reports to the client's management
// port on 127.0.0.1 with text lines:
//   interface: NAME / endpoint: ADDRESS:PORT / >STATE:CONNECTED (first handshake) /
//   >BYTECOUNT:RX B, TX B (every second while it changes) / >STATE:ERROR:TEXT /
//   >STATE:DISCONNECTED.
// "signal SIGTERM" on the management connection, SIGTERM/SIGINT/SIGHUP, or the client
// closing the connection remove everything that was set up and end with code 0. Set-up
// failures and a crash of wireguard-go end it with a non-zero code.
//
// Everything it sets up is first written into a WireGuardRecord; a run killed without a
// chance to undo it is undone by the next start (and by vpn-service, see WireGuardRecord).
// "wireguard-service --clean-up" does only that and ends.
#pragma once

#include "common/ResolverSwitch.h"
#include "common/SignalWatcher.h"
#include "common/WireGuardConfigFile.h"
#include "common/WireGuardRecord.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

class WireGuardService : public QObject
{
    Q_OBJECT

public:
    explicit WireGuardService(QObject *parent = nullptr);
    ~WireGuardService() override;

    // Starts the service with the program's arguments (without the program name).
    // Returns -1 when the tunnel runs (the event loop takes over; finished() ends it),
    // otherwise the exit code.
    int start(const QStringList &arguments);

    static constexpr int handshakeTimeoutMs = 30000;

signals:
    void finished(int exitCode);

private slots:
    void onManagementReadyRead();
    void onManagementDisconnected();
    void onWireGuardGoFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onPollTimer();
    void onHandshakeTimeout();
    void onSignal();

private:
    bool restoreLeftDns();
    void cleanUpKilledRun();
    // Tests only: stops this process (SIGSTOP) at the named step of the tear-down when
    // VARNEL_WIREGUARD_TEST_STOP_AT names it, so that a test can kill it right there.
    // vpn-service starts it with an environment of its own, without that variable.
    void stopForTest(const char *step) const;
    void saveRecord();
    bool bringUp();
    bool createInterface();
    bool startWireGuardGo();
    bool configureInterface();
    bool keepEndpointOutside();
    void restoreEndpointRoute();
    bool routeThroughTunnel();
    bool applyDns();
    void tearDown();
    void stopWireGuardGo();
    void finish(int exitCode);
    void fail(const QString &reason, int exitCode);
    void report(const QByteArray &line);
    void log(const QString &text) const;
    bool runTool(const QString &name, const QStringList &arguments, QString *output = nullptr,
                 const QByteArray &input = QByteArray(), bool quiet = false);
    bool addRoute(const QString &cidr, const QStringList &via);
    QString resolveEndpoint();

    WireGuardConfigFile m_config;
    ResolverSwitch m_resolver;
    WireGuardRecord m_record;
    SignalWatcher m_signals;
    QTcpSocket m_management;
    QProcess *m_wireGuardGo = nullptr;
    QTimer m_pollTimer;
    QTimer m_handshakeTimer;
    QString m_interfaceName;
    QString m_endpointAddress;
    QStringList m_addedRoutes; // "-4 CIDR ..." argument texts, for removal
    bool m_kernelInterface = false;
    bool m_interfaceCreated = false;
    bool m_dnsSwitched = false;
    bool m_recorded = false;
    bool m_connected = false;
    bool m_finishing = false;
    quint64 m_lastReceived = ~quint64(0);
    quint64 m_lastSent = ~quint64(0);
    int m_pollTicks = 0;
};
