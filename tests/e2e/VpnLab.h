// VpnLab: a private test network with real VPN servers (tests/e2e/vpnlab.sh) for
// end-to-end tests that need root.
//
//   VpnLab lab("tnl");                  // name prefix of your area, at most 3 letters
//   QVERIFY2(lab.up(), qPrintable(lab.errorString()));   // or up(VpnLab::DefaultRoute)
//   QVERIFY(lab.enterClientNamespace()); // this thread now lives in the client namespace
//   ... 127.0.0.1 is the client namespace's own loopback (port 57555 is free there);
//   ... lab.startInClient({vpnServicePath, ...}) runs a program in the client namespace
//   ... with the lab's private /etc/resolv.conf (lab.clientResolvConfPath());
//   ... the servers: lab.serverIp() port 1194 (UDP and TCP), 443 (stunnel in front of
//   ... TCP), 55888 (wireguard-go), user lab.user() / lab.password(); lab.value(KEY)
//   ... gives every KEY of vpnlab.sh's output.
//   lab.down();                          // also done by the destructor
//
// down() first returns the calling thread to the namespace it came from, then ends every
// process in both namespaces and deletes them. How each of our own programs started here
// ended is checked then: never of a signal the test did not announce with expectSignal(),
// and code 0 when down() ended it with SIGTERM (a code of its own end is the test's to
// check); anything else fails the current test. If the test program dies, a watcher
// started by up() removes the lab. Servers use the development credential set of the
// build directory (VARNEL_BINARY_DIR/dev-credentials); tests that embed other
// credentials must skip (see usesDevCredentials()).
//
// Link with the CMake target varnel_vpnlab (in tst_NAME.cmake:
// target_link_libraries(${TEST_TARGET} PRIVATE varnel_vpnlab)).
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class VpnLab
{
public:
    enum Option
    {
        Plain = 0,
        DefaultRoute = 1
    };

    explicit VpnLab(const QString &prefix);
    ~VpnLab();
    VpnLab(const VpnLab &) = delete;
    VpnLab &operator=(const VpnLab &) = delete;

    bool up(Option option = Plain);
    void down();
    bool isUp() const;
    QString errorString() const;
    QString name() const;

    // Every KEY=VALUE of the lab script; empty for an unknown key.
    QString value(const QString &key) const;
    QString clientNamespace() const;
    QString serverNamespace() const;
    QString serverIp() const;
    QString user() const;
    QString password() const;
    QString clientResolvConfPath() const;

    // Moves the calling thread into the client namespace (sockets it opens and programs
    // it starts from then on live there). leave returns it to where it was.
    bool enterClientNamespace();
    bool leaveClientNamespace();

    // Starts a program in a namespace (through "ip netns exec"); the lab owns the process
    // and ends it at down(). Output goes to the returned process's channels (merged).
    QProcess *startInClient(const QStringList &arguments);
    QProcess *startInServer(const QStringList &arguments);
    // The test ends (or has ended) the process with that signal: not a fault.
    void expectSignal(QProcess *process, int signalNumber);
    // What went wrong at the ends of our programs that have ended so far.
    QStringList endProblems() const;

    // Runs a program in a namespace to its end; returns its exit code (-1 when it could
    // not run or took longer than timeoutMs) and its merged output.
    int runInClient(const QStringList &arguments, QString *output = nullptr, int timeoutMs = 30000);
    int runInServer(const QStringList &arguments, QString *output = nullptr, int timeoutMs = 30000);

    static QString scriptPath();
    static QString devCredentialsDir();
    static bool usesDevCredentials();

protected:
    void setErrorString(const QString &error);

private:
    QProcess *startIn(const QString &ns, const QStringList &arguments);
    int runIn(const QString &ns, const QStringList &arguments, QString *output, int timeoutMs);
    struct Watched
    {
        QString program; // the file name of one of our programs
        int expectedSignal = 0;
        bool checked = false;
    };
    // Notes how the process ended if it is one of ours; byDown: down() sent its SIGTERM.
    void checkEnd(QProcess *process, bool byDown);

    QString m_name;
    QString m_error;
    QMap<QString, QString> m_values;
    bool m_up = false;
    int m_originalNamespaceFd = -1;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QMap<QProcess *, Watched> m_ours;
    QStringList m_endProblems;
};
