// The real vpn-service over a real WebSocket: programs run and reported, refusals of
// hostile commands (nothing may run), the Origin and peer-user checks, kill and stop,
// and two unprivileged users against each other.
#include "TcpSocketOption.h"
#include "TestSupport.h"
#include "VpnServiceHarness.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>
#include <csignal>
#include <grp.h>
#include <linux/sockios.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A client of the service that collects every line it receives.
class LineClient
{
public:
    // The origin goes to QWebSocket, which sends it in the handshake. The fixture's clients pass
    // none, while refusesBrowserOrigin passes a web origin that must be refused.
    explicit LineClient(const QString &origin = QString()) : m_socket(origin)
    {
        // Every text message is appended in the order it arrives. The tests count and index these
        // lines, so a line that came twice or out of order would show.
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived,
                         [this](const QString &line) { lines << line; });
    }

    // Waits up to five seconds for either signal and reports success only if the connection came
    // up. When the service ends a handshake, disconnected fires and this returns false without
    // waiting out the timeout.
    bool open(const QString &url)
    {
        QSignalSpy connected(&m_socket, &QWebSocket::connected);
        QSignalSpy closed(&m_socket, &QWebSocket::disconnected);
        m_socket.open(QUrl(url));
        (void)QTest::qWaitFor([&]() { return !connected.isEmpty() || !closed.isEmpty(); }, 5000);
        return !connected.isEmpty();
    }

    void send(const QString &text) { m_socket.sendTextMessage(text); }
    QWebSocket &socket() { return m_socket; }

    QStringList lines;

private:
    QWebSocket m_socket;
};

// A WebSocket connection made by hand, so that the test decides when and how its socket
// ends: reset() ends it with a TCP reset, after which every write of the service to it
// fails.
class RawWebSocket
{
public:
    // Does the HTTP upgrade by hand and reads until the blank line that ends the reply headers.
    // Only a 101 status counts as opened; the accept key in the reply is not checked.
    bool open(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        if (!m_socket.waitForConnected(5000))
            return false;
        m_socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                       "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\n\r\n");
        QByteArray reply;
        while (!reply.contains("\r\n\r\n")) {
            if (!m_socket.waitForReadyRead(5000))
                return false;
            reply += m_socket.readAll();
        }
        return reply.startsWith("HTTP/1.1 101");
    }

    // Sends one masked text frame (as a client must) and waits until the service's kernel
    // has it, whether or not the service reads.
    bool sendText(const QByteArray &text)
    {
        const char mask[4] = {0x1f, 0x2e, 0x3d, 0x4c};
        // 0x81 marks a final text frame. Client frames must be masked, so the length byte carries
        // 0x80: a 40-byte text gives 0xA8. Texts of 126 bytes or more use the 126 marker and a
        // 16-bit length, high byte first.
        QByteArray frame(1, char(0x81));
        if (text.size() < 126) {
            frame += char(0x80 | text.size());
        } else {
            frame += char(0x80 | 126);
            frame += char((text.size() >> 8) & 0xff);
            frame += char(text.size() & 0xff);
        }
        // The fixed four-byte mask follows the length, and payload byte i is XORed with mask byte
        // i % 4.
        frame.append(mask, 4);
        for (int i = 0; i < text.size(); ++i)
            frame += char(text.at(i) ^ mask[i % 4]);
        if (m_socket.write(frame) != frame.size() || !m_socket.flush())
            return false;
        // SIOCOUTQ reports the bytes in the send queue that the peer has not yet acknowledged.
        // Zero means the service's kernel holds the whole frame, even while the service process is
        // stopped and cannot read. If the ioctl fails, the loop keeps waiting until the timeout.
        return QTest::qWaitFor(
            [this]() {
                int unacknowledged = -1;
                return ::ioctl(int(m_socket.socketDescriptor()), SIOCOUTQ, &unacknowledged) == 0 &&
                       unacknowledged == 0;
            },
            5000);
    }

    // Ends the connection with a reset rather than an orderly close.
    bool reset()
    {
        // Lingering on with a zero timeout makes abort() send a TCP reset instead of an orderly
        // close. abort runs even when setsockopt failed; the result only reports whether the reset
        // was set up.
        const struct linger hard = {1, 0};
        const bool ok = ::setsockopt(int(m_socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard,
                                     sizeof hard) == 0;
        m_socket.abort();
        return ok;
    }

private:
    QTcpSocket m_socket;
};

// @MPORT@: the management port the test listens on.
const QByteArray validOpenVpnConfig = "client\n"
                                      "dev tun\n"
                                      "management 127.0.0.1 @MPORT@\n"
                                      "remote 10.0.0.1 1194 udp\n"
                                      "auth-user-pass\n"
                                      "auth-nocache\n"
                                      "nobind\n"
                                      "auth SHA256\n"
                                      "cipher AES-256-GCM\n"
                                      "tls-client\n"
                                      "remote-cert-eku \"TLS Web Server Authentication\"\n"
                                      "persist-key\n"
                                      "persist-tun\n"
                                      "data-ciphers AES-256-GCM\n"
                                      "\n"
                                      "verb 3\r\n"
                                      "pull-filter ignore 'redirect-gateway ipv6'\r\n"
                                      "dhcp-option DNS 10.8.0.1\r\n"
                                      "\n"
                                      "<tls-crypt>\n"
                                      "#\n"
                                      "-----BEGIN OpenVPN Static key V1-----\n"
                                      "0123456789abcdef0123456789abcdef\n"
                                      "-----END OpenVPN Static key V1-----\n"
                                      "</tls-crypt>\n"
                                      "<ca>\n"
                                      "-----BEGIN CERTIFICATE-----\n"
                                      "MIIBfake\n"
                                      "-----END CERTIFICATE-----\n"
                                      "</ca>\n";

// What openvpn gets for it: the directives and blocks as read, in one plain form.
const QByteArray rebuiltOpenVpnConfig = "client\n"
                                        "dev tun\n"
                                        "management 127.0.0.1 @MPORT@\n"
                                        "remote 10.0.0.1 1194 udp\n"
                                        "auth-user-pass\n"
                                        "auth-nocache\n"
                                        "nobind\n"
                                        "auth SHA256\n"
                                        "cipher AES-256-GCM\n"
                                        "tls-client\n"
                                        "remote-cert-eku \"TLS Web Server Authentication\"\n"
                                        "persist-key\n"
                                        "persist-tun\n"
                                        "data-ciphers AES-256-GCM\n"
                                        "verb 3\n"
                                        "pull-filter ignore \"redirect-gateway ipv6\"\n"
                                        "dhcp-option DNS 10.8.0.1\n"
                                        "<tls-crypt>\n"
                                        "#\n"
                                        "-----BEGIN OpenVPN Static key V1-----\n"
                                        "0123456789abcdef0123456789abcdef\n"
                                        "-----END OpenVPN Static key V1-----\n"
                                        "</tls-crypt>\n"
                                        "<ca>\n"
                                        "-----BEGIN CERTIFICATE-----\n"
                                        "MIIBfake\n"
                                        "-----END CERTIFICATE-----\n"
                                        "</ca>\n";

// Written as the user's WireGuard file by the wireguard rows and tests. The PostUp row appends a
// second Interface section to it, and wireGuardGetsCheckedPrivateCopy expects the program to
// receive exactly these bytes.
const QByteArray validWireGuardConfig =
    "[Interface]\n"
    "PrivateKey = aGBhlL4pj42zrSDnsJAflG9jc32eoMFfiRYcmH9ze47=\n"
    "Address = 10.9.0.2/32\n"
    "DNS = 10.9.0.1\n"
    "\n"
    "[Peer]\n"
    "PublicKey = aGBhlL4pj42zrSDnsJAflG9jc32eoMFfiRYcmH9ze47=\n"
    "AllowedIPs = 0.0.0.0/0\n"
    "Endpoint = 10.0.0.1:55888\n";

// Truncates any earlier content and succeeds only if every byte is written. It creates no folders,
// so the folder of the path must already exist.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

// Gives an empty array for a missing file and for an empty one alike. The standby tests rely on
// this when they compare a command file with QByteArray().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two unprivileged users for one test, removed again when it ends, also on failure.
class TestUsers
{
public:
    // Each name ends in the test's process id. A user of the same name left from an earlier run is
    // removed before useradd creates a system user with its own group, no home and a nologin
    // shell.
    TestUsers()
    {
        const QString suffix = QString::number(::getpid());
        for (const QString &prefix : {QStringLiteral("vsvca"), QStringLiteral("vsvcb")})
            m_names << prefix + suffix;
        for (const QString &name : qAsConst(m_names)) {
            remove(name);
            QProcess::execute(QStringLiteral("useradd"),
                              {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                               QStringLiteral("--user-group"), QStringLiteral("--shell"),
                               QStringLiteral("/usr/sbin/nologin"), name});
            // The uid is looked up after creation. uid_t(-1) marks a user that could not be found,
            // and ok() stays false while either entry holds it.
            const struct passwd *entry = ::getpwnam(QFile::encodeName(name).constData());
            m_uids << (entry ? entry->pw_uid : uid_t(-1));
        }
    }
    // Removing both users in the destructor also covers a test that returns early from a failed
    // QVERIFY.
    ~TestUsers()
    {
        for (const QString &name : qAsConst(m_names))
            remove(name);
    }
    bool ok() const { return !m_uids.contains(uid_t(-1)); }
    QString name(int i) const { return m_names.at(i); }
    uid_t uid(int i) const { return m_uids.at(i); }

private:
    // Each deletion runs only while the name still resolves. For a name that never existed, or a
    // second removal, neither command runs.
    static void remove(const QString &name)
    {
        if (::getpwnam(QFile::encodeName(name).constData()))
            QProcess::execute(QStringLiteral("userdel"), {name});
        if (::getgrnam(QFile::encodeName(name).constData()))
            QProcess::execute(QStringLiteral("groupdel"), {name});
    }

    QStringList m_names;
    QList<uid_t> m_uids;
};

// A client of the service running as another user (service_line_client.py).
class UserClient
{
public:
    // Runs the Python client as the given user through setpriv, with real and effective uid and
    // gid set and supplementary groups cleared. The script text goes in with -c, followed by the
    // service port, a local address to bind (empty for none), and "1" or "0" for waiting before
    // the handshake. -u keeps Python's output unbuffered, so lines arrive while the test waits.
    UserClient(const QString &user, quint16 port, const QString &bindAddress = QString(),
               bool waitBeforeHandshake = false)
    {
        QFile script(QStringLiteral(VARNEL_TEST_DIR "/service_line_client.py"));
        script.open(QIODevice::ReadOnly);
        // Only complete lines are taken, and chopped(1) drops each line end. A partial line stays
        // in the buffer until the next signal.
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this]() {
            while (m_process.canReadLine())
                output << QString::fromUtf8(m_process.readLine()).chopped(1);
        });
        // The script's error output goes straight to the test's own, so its failures show in the
        // test log.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("setpriv"),
                        {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + user,
                         QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                         QStringLiteral("-u"), QStringLiteral("-c"),
                         QString::fromUtf8(script.readAll()), QString::number(port), bindAddress,
                         waitBeforeHandshake ? QStringLiteral("1") : QStringLiteral("0")});
    }
    // Killing and reaping the process keeps a client of one test from living on into the next.
    ~UserClient()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    void send(const QString &text) { m_process.write(text.toUtf8() + '\n'); }
    // The first output line that starts with the prefix, without it ("" while none came).
    QString first(const QString &prefix) const
    {
        // An empty result means either that no line matched or that nothing followed the prefix.
        // The tests use it only for lines that carry a port number.
        for (const QString &line : output) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        return QString();
    }
    // The status lines received, with their line ends.
    QStringList lines() const
    {
        // Keeps only lines with the "line " prefix and turns each escaped "\n" back into a line
        // end. These then compare directly with the lines a LineClient collects.
        QStringList result;
        for (const QString &line : output) {
            if (line.startsWith(QLatin1String("line ")))
                result << QString(line.mid(5)).replace(QLatin1String("\\n"), QLatin1String("\n"));
        }
        return result;
    }

    QStringList output;

private:
    QProcess m_process;
};

} // namespace

// Each test gets a fresh service, management port and connected client from init(), and cleanup()
// deletes them. Tests that start the service again first drop m_client, then open their own
// connections.
class TestVpnService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsProgramAndReportsExitCode();
    void refusesHostileCommands_data();
    void refusesHostileCommands();
    void refusesHugeMessage();
    void ignoresUnknownVerbsAndTags_data();
    void ignoresUnknownVerbsAndTags();
    void refusesBrowserOrigin();
    void acceptedConnectionSendsAtOnce();
    void checksPeerUser();
    void openVpnGetsCheckedPrivateCopy();
    void wireGuardGetsCheckedPrivateCopy();
    void killAndStop();
    void endsProgramsWhenStopping();
    void limitsRunningPrograms();
    void handshakeLimitAndConnectionShare();
    void managementPortMustBeListening();
    void logReadableByGroupOnly();
    void twoUsers();
    void preparesDataFolders();
    void refusesLinkedDataFolder();
    void waitingToolGetsTheCheckedCommand();
    void waitingToolEndsWithTheService();
    void waitingToolRunBelongsToItsUser();
    void survivesConnectionsEndingWhileSending();

private:
    // A stand-in that waits for its command like the real tools: notes its process id in
    // BASE/TAG-pids, keeps what comes down its pipe in BASE/command-PID, then runs the
    // rest of the script. Started with anything else it leaves a trace and fails.
    QByteArray waitingStandIn(const QString &tag, const QByteArray &rest = "exit 0\n") const;
    // Reads BASE/TAG-pids, one process id per line in the order the instances started. A missing
    // file gives an empty list.
    QList<qint64> waitingPids(const QString &tag) const;
    // Starts the service again with --tool-standby yes plus any extra arguments, then opens a new
    // fixture client. Returns false at the first step that fails.
    bool restartWithWaitingTools(const QStringList &extraArguments = {});
    // Markers are resolved at the time of the call. @MPORT@ uses the management server's current
    // port, which is 0 once it has stopped listening.
    QString expand(QString text) const;
    QByteArray ovpnConfig(quint16 port = 0) const;
    QString ranFile() const { return m_service->baseDir() + QStringLiteral("/ran"); }
    QByteArray standIn() const;

    // Owned by the test object: created in init() and deleted in cleanup().
    VpnServiceHarness *m_service = nullptr;
    LineClient *m_client = nullptr;
    QTcpServer *m_management = nullptr; // the client's management port, as the client has it
};

// Example: "@BASE@/client.ovpn" becomes the harness's base folder followed by "/client.ovpn".
QString TestVpnService::expand(QString text) const
{
    text.replace(QStringLiteral("@APP@"), m_service->applicationDir());
    text.replace(QStringLiteral("@DATA@"), m_service->dataDir());
    text.replace(QStringLiteral("@BASE@"), m_service->baseDir());
    text.replace(QStringLiteral("@MPORT@"), QString::number(m_management->serverPort()));
    return text;
}

// Port 0 selects the fixture's management port. twoUsers passes each user's own listening port
// instead.
QByteArray TestVpnService::ovpnConfig(quint16 port) const
{
    return QByteArray(validOpenVpnConfig)
        .replace("@MPORT@", QByteArray::number(port ? port : m_management->serverPort()));
}

// The ran file is opened for appending, so each run adds one line: the program path and its
// arguments.
QByteArray TestVpnService::standIn() const
{
    // Every stand-in leaves a trace, so a test can tell that nothing ran.
    return QStringLiteral("#!/bin/sh\necho \"$0 $*\" >> '%1'\nexit 0\n").arg(ranFile()).toUtf8();
}

void TestVpnService::initTestCase()
{
    // Fails early, with a clear message, when the service binary is missing.
    QVERIFY2(QFileInfo::exists(VpnServiceHarness::servicePath()), "vpn-service is not built");
}

void TestVpnService::init()
{
    // The management server listens before the service starts, on a free local port, so a
    // configuration can name a port that a process of the test's user listens on.
    m_management = new QTcpServer;
    QVERIFY(m_management->listen(QHostAddress::LocalHost, 0));
    m_service = new VpnServiceHarness;
    // All four tools start as trace-writing test scripts, so any run shows up. Tests overwrite
    // them when they need other behaviour.
    for (const QString &tag : {QStringLiteral("openvpn"), QStringLiteral("wireguard-service"),
                               QStringLiteral("killswitch"), QStringLiteral("dns")})
        QVERIFY(m_service->writeProgram(tag, standIn()));
    QVERIFY2(m_service->start(), "vpn-service did not start");
    m_client = new LineClient;
    QVERIFY(m_client->open(m_service->url()));
    // Sent right after opening, as restartWithWaitingTools also does.
    m_client->send(QStringLiteral("init: connection"));
}

void TestVpnService::cleanup()
{
    // The client closes before the service goes, and the management server goes last. Each pointer
    // is reset to null for the next init().
    delete m_client;
    m_client = nullptr;
    delete m_service;
    m_service = nullptr;
    delete m_management;
    m_management = nullptr;
}

void TestVpnService::runsProgramAndReportsExitCode()
{
    // The script exits 9 unless its only argument is "reset", so exit code 3 proves the service
    // passed exactly that word.
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"),
                                    "#!/bin/sh\n[ \"$1\" = reset ] && [ $# -eq 1 ] || exit 9\n"
                                    "echo output line\nexit 3\n"));
    m_client->send(QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 2, 5000);
    // Status lines read "verb:run,code,tag" plus a line end. Here run 1 started with code 0, then
    // finished with the script's exit code 3.
    QCOMPARE(m_client->lines.at(0), QStringLiteral("started:1,0,dns\n"));
    QCOMPARE(m_client->lines.at(1), QStringLiteral("finished:1,3,dns\n"));

    // An argument with blanks travels as one word; an empty argument stays an argument.
    QVERIFY(m_service->writeProgram(QStringLiteral("killswitch"),
                                    QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/args'\n")
                                        .arg(m_service->baseDir())
                                        .toUtf8()));
    m_client->send(QStringLiteral("start: \"%1\" \"enable\" \"all\" \"10.1.2.3\" \"\"")
                       .arg(m_service->programPath("killswitch")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 4, 5000);
    QCOMPARE(m_client->lines.at(3), QStringLiteral("finished:2,0,killswitch\n"));
    QCOMPARE(readFile(m_service->baseDir() + "/args"), QByteArray("enable|all|10.1.2.3||"));
    // The service log must name each program it started.
    QVERIFY(m_service->log().contains("Started 'killswitch'"));
}

void TestVpnService::refusesHostileCommands_data()
{
    // setup names a preparation that refusesHostileCommands makes before sending. tag is the name
    // the refusal line must carry.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("tag");

    // Each prefix ends in one blank, so the next word follows after exactly one. The "two blanks"
    // row adds a second blank.
    const QString dns = QStringLiteral("start: \"@APP@/dns\" ");
    const QString ks = QStringLiteral("start: \"@APP@/killswitch\" ");
    const QString wg = QStringLiteral("start: \"@APP@/wireguard/bin/wireguard-service\" ");
    const QString ovpn = QStringLiteral("start: \"@APP@/openvpn/bin/openvpn\" \"--config\" "
                                        "\"@BASE@/client.ovpn\" \"--management\" \"127.0.0.1\" "
                                        "\"@MPORT@\" \"--management-query-passwords\" "
                                        "\"--management-client\" ");
    const QString ovpnLog = ovpn + QStringLiteral("\"--log-append\" ");
    // ovpnOk is the full openvpn command that openVpnGetsCheckedPrivateCopy sees accepted. Each
    // openvpn row changes one part of it or of the configuration file.
    const QString ovpnOk = ovpnLog + QStringLiteral("\"@DATA@/openvpn-service.log\"");

    QTest::newRow("program outside the allowlist") << ""
                                                   << "start: \"/bin/sh\" \"-c\" \"id\""
                                                   << "sh";
    QTest::newRow("allowed name in another folder") << ""
                                                    << "start: \"/tmp/dns\" \"reset\""
                                                    << "dns";
    // dns.left(8) is "start: \"", so this row puts in a path that reaches the app folder's dns
    // only through "..".
    QTest::newRow("dot-dot in the program path")
        << "" << dns.left(8) + "@APP@/../app/dns\" \"reset\""
        << "dns";
    QTest::newRow("program is a symbolic link") << "link-program" << dns + "\"reset\""
                                                << "dns";
    // ovpnOk passes with a good configuration, which this setup writes, so only the linked folder
    // can cause the refusal.
    QTest::newRow("program folder is a symbolic link") << "link-folder" << ovpnOk << "openvpn";
    QTest::newRow("program writable by others") << "writable-program" << dns + "\"reset\""
                                                << "dns";
    QTest::newRow("quote inside a word") << "" << dns + "\"re\"set\""
                                         << "dns";
    QTest::newRow("two blanks between words") << "" << dns + " \"reset\""
                                              << "dns";
    QTest::newRow("unquoted word") << "" << dns + "reset"
                                   << "dns";
    QTest::newRow("NUL in an argument") << "" << dns + QStringLiteral("\"reset") + QChar(0) + "\""
                                        << "dns";
    QTest::newRow("line feed in an argument") << "" << dns + "\"reset\n\""
                                              << "dns";
    // One argument of 9000 characters.
    QTest::newRow("too long") << "" << dns + "\"" + QString(9000, QLatin1Char('a')) + "\""
                              << "dns";
    QTest::newRow("dns unknown verb") << "" << dns + "\"flush\""
                                      << "dns";
    QTest::newRow("dns extra argument") << "" << dns + "\"reset\" \"now\""
                                        << "dns";
    QTest::newRow("dns other file") << "" << dns + "\"vpn\" \"/etc/passwd@10.0.0.1,\""
                                    << "dns";
    QTest::newRow("dns bad address") << "" << dns + "\"vpn\" \"/etc/resolv.conf@10.0.0.300,\""
                                     << "dns";
    QTest::newRow("dns option-like address") << "" << dns + "\"vpn\" \"/etc/resolv.conf@-rf,\""
                                             << "dns";
    QTest::newRow("killswitch bad address") << "" << ks + "\"enable\" \"all\" \"1.2.3\" \"\""
                                            << "killswitch";
    QTest::newRow("killswitch address with text")
        << "" << ks + "\"enable\" \"all\" \"1.2.3.4 x\" \"\""
        << "killswitch";
    QTest::newRow("killswitch bad local word")
        << "" << ks + "\"enable\" \"all\" \"1.2.3.4\" \"remote\""
        << "killswitch";
    QTest::newRow("killswitch four words") << "" << ks + "\"enable\" \"all\" \"1.2.3.4\""
                                           << "killswitch";
    QTest::newRow("wireguard file outside the folder")
        << "wg-outside" << wg + "\"--add\" \"@BASE@/wg.conf\" \"--port\" \"57557\""
        << "wireguard-service";
    QTest::newRow("wireguard dot-dot")
        << "wg-outside" << wg + "\"--add\" \"@DATA@/config/../../wg.conf\" \"--port\" \"57557\""
        << "wireguard-service";
    QTest::newRow("wireguard PostUp hook")
        << "wg-postup" << wg + "\"--add\" \"@DATA@/config/wg.conf\" \"--port\" \"57557\""
        << "wireguard-service";
    QTest::newRow("wireguard file is a link")
        << "wg-link" << wg + "\"--add\" \"@DATA@/config/wg.conf\" \"--port\" \"57557\""
        << "wireguard-service";
    QTest::newRow("wireguard bad port")
        << "wg-good" << wg + "\"--add\" \"@DATA@/config/wg.conf\" \"--port\" \"70000\""
        << "wireguard-service";
    QTest::newRow("openvpn log outside the data folder")
        << "ovpn-good" << ovpnLog + "\"/tmp/openvpn.log\""
        << "openvpn";
    QTest::newRow("openvpn log in the config folder")
        << "ovpn-good" << ovpnLog + "\"@DATA@/config/openvpn.log\""
        << "openvpn";
    QTest::newRow("openvpn log over the service log")
        << "ovpn-good" << ovpnLog + "\"@DATA@/vpn-service.log\""
        << "openvpn";
    QTest::newRow("openvpn log with dot-dot")
        << "ovpn-good" << ovpnLog + "\"@DATA@/../openvpn.log\""
        << "openvpn";
    QTest::newRow("openvpn extra option") << "ovpn-good" << ovpnOk + " \"--script-security\" \"2\""
                                          << "openvpn";
    QTest::newRow("openvpn management elsewhere")
        << "ovpn-good" << QString(ovpnOk).replace("\"127.0.0.1\"", "\"0.0.0.0\"") << "openvpn";
    QTest::newRow("openvpn config is a link") << "ovpn-link" << ovpnOk << "openvpn";
    // setup is empty, so no client.ovpn exists at the path the command names.
    QTest::newRow("openvpn config missing") << "" << ovpnOk << "openvpn";

    // Each entry is appended to a valid configuration through the "ovpn-with:" setup. They cover
    // script hooks, log, status and pid files, plugins, other management addresses, included
    // files, environment settings, folder changes, and inline blocks left open or followed by
    // text.
    const QStringList forbidden{
        "up /tmp/x.sh", "down /tmp/x.sh", "route-up /tmp/x.sh", "route-pre-down /tmp/x",
        "ipchange /tmp/x", "tls-verify /tmp/x", "learn-address /tmp/x", "plugin /tmp/x.so",
        "log /tmp/x.log", "log-append /tmp/x.log", "status /tmp/x", "writepid /tmp/x",
        "script-security 2", "management 127.0.0.1 1", "management 0.0.0.0 61973",
        "auth-user-pass /etc/shadow", "config /tmp/other.ovpn", "ca /etc/ssl/private/x",
        "setenv X y", "--up /tmp/x.sh", "  up /tmp/x.sh", "\"up\" /tmp/x.sh", "<up>\n/tmp/x\n</up>",
        "<connection>\nremote a\n</connection>", "<ca>\nx\n</ca> up /tmp/x", "<ca>\nnever closed",
        "daemon", "cd /tmp", "chroot /tmp", "dev-node /tmp/x",
        // Hidden behind an end tag that openvpn reads and a simple
        // reader would not: after a blank, after a tab, and after
        // 255 bytes (openvpn reads lines in pieces of 255 bytes).
        "<ca>\nx\n </ca>\nplugin /tmp/x.so\n<ca>\nx\n</ca>",
        "<ca>\nx\n\t</ca>\nplugin /tmp/x.so\n<ca>\nx\n</ca>",
        "<ca>\nx\n" + QString(255, 'A') + "</ca>\nplugin /tmp/x.so\n<ca>\nx\n</ca>",
        "<ca>\nx\n </ca>\nlog /tmp/x.log\n<ca>\nx\n</ca>",
        "<ca>\nx\n\t</ca>\nlog /tmp/x.log\n<ca>\nx\n</ca>",
        "<ca>\nx\n" + QString(255, ' ') + "</ca>\nlog /tmp/x.log\n<ca>\nx\n</ca>"};
    // simplified() folds entries that span several lines into one line for the row's name.
    for (const QString &line : forbidden)
        QTest::newRow(qPrintable(QStringLiteral("openvpn directive ") + line.simplified()))
            << QStringLiteral("ovpn-with:") + line << ovpnOk << "openvpn";
}

void TestVpnService::refusesHostileCommands()
{
    QFETCH(QString, setup);
    QFETCH(QString, command);
    QFETCH(QString, tag);

    const QString base = m_service->baseDir();
    const QString app = m_service->applicationDir();
    const QString config = m_service->configFolder();
    // A program reached by a refused command would write "evil" to the ran file, and the end of
    // the test checks that file.
    const QByteArray evil =
        QStringLiteral("#!/bin/sh\necho evil >> '%1'\n").arg(ranFile()).toUtf8();
    // Replaces the app folder's dns with a link to an owner-only executable in the base folder.
    if (setup == "link-program") {
        QVERIFY(writeFile(base + "/evil", evil));
        QFile::setPermissions(base + "/evil", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::remove(app + "/dns");
        QVERIFY(QFile::link(base + "/evil", app + "/dns"));
    } else if (setup == "link-folder") {
        QVERIFY(QDir().mkpath(base + "/elsewhere/bin"));
        QVERIFY(writeFile(base + "/elsewhere/bin/openvpn", evil));
        QFile::setPermissions(base + "/elsewhere/bin/openvpn",
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir(app + "/openvpn").removeRecursively());
        QVERIFY(QFile::link(base + "/elsewhere", app + "/openvpn"));
        QVERIFY(writeFile(base + "/client.ovpn", ovpnConfig()));
    } else if (setup == "writable-program") {
        // Makes the dns test script writable by everyone.
        QVERIFY(::chmod(QFile::encodeName(app + "/dns").constData(), 0777) == 0);
    } else if (setup == "wg-outside") {
        QVERIFY(writeFile(base + "/wg.conf", validWireGuardConfig));
    } else if (setup == "wg-postup") {
        // A valid configuration followed by a second Interface section with a PostUp line.
        QVERIFY(writeFile(config + "/wg.conf",
                          validWireGuardConfig + "[Interface]\nPostUp = touch /tmp/x\n"));
    } else if (setup == "wg-link") {
        QVERIFY(writeFile(base + "/wg.conf", validWireGuardConfig));
        // The file in the config folder is a link to a valid file outside it.
        QVERIFY(QFile::link(base + "/wg.conf", config + "/wg.conf"));
    } else if (setup == "wg-good") {
        QVERIFY(writeFile(config + "/wg.conf", validWireGuardConfig));
    } else if (setup == "ovpn-good") {
        QVERIFY(writeFile(base + "/client.ovpn", ovpnConfig()));
    } else if (setup == "ovpn-link") {
        QVERIFY(writeFile(base + "/real.ovpn", ovpnConfig()));
        // client.ovpn is a link to a valid configuration.
        QVERIFY(QFile::link(base + "/real.ovpn", base + "/client.ovpn"));
    } else if (setup.startsWith("ovpn-with:")) {
        // mid(10) drops the 10 characters of "ovpn-with:", which leaves the directive text to
        // append.
        QVERIFY(writeFile(base + "/client.ovpn", ovpnConfig() + setup.mid(10).toUtf8() + "\n"));
    }

    m_client->send(expand(command));
    // Exactly one line must come: "started:0,1,tag", meaning run 0 with code 1, a refusal. The 200
    // ms wait then shows that no finished line follows.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 1, 5000);
    QCOMPARE(m_client->lines.at(0), QStringLiteral("started:0,1,%1\n").arg(tag));
    QTRY_VERIFY(m_service->log().contains(QStringLiteral("Refused start of '%1'").arg(tag)));
    QTest::qWait(200);
    QCOMPARE(m_client->lines.size(), 1);
    // Beyond nothing running, the checks require that no file named in a directive appears and
    // that no text of the refused file reaches the service log. No private copy may be left
    // either.
    QVERIFY2(!QFile::exists(ranFile()), "a refused command ran a program");
    QVERIFY(!QFile::exists("/tmp/x.log"));
    // Nothing of a refused file reaches the log.
    QVERIFY(!m_service->log().contains("/tmp/x"));
    QVERIFY(QDir(m_service->dataDir() + "/private").isEmpty());
}

void TestVpnService::refusesHugeMessage()
{
    // A message of more than 200000 characters must close this connection without running
    // anything. A new connection must still be served, with a started and a finished line.
    QSignalSpy closed(&m_client->socket(), &QWebSocket::disconnected);
    m_client->send(QStringLiteral("start: \"%1\" \"%2\"")
                       .arg(m_service->programPath("dns"), QString(200000, QLatin1Char('a'))));
    QVERIFY(closed.wait(5000));
    QVERIFY(!QFile::exists(ranFile()));
    // The service goes on serving others.
    LineClient other;
    QVERIFY(other.open(m_service->url()));
    other.send(QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")));
    QTRY_COMPARE_WITH_TIMEOUT(other.lines.size(), 2, 5000);
}

void TestVpnService::ignoresUnknownVerbsAndTags_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("unknown verb") << "exec: \"@APP@/dns\" \"reset\"";
    QTest::newRow("capital verb") << "Start: \"@APP@/dns\" \"reset\"";
    QTest::newRow("empty") << "";
    // "<kill sh>" names a tag the service has no program for. A tag that holds a path is ignored
    // in the same way.
    QTest::newRow("kill of an unknown tag") << "start: <kill sh>";
    QTest::newRow("stop of an unknown tag") << "stop: <sh>";
    QTest::newRow("stop with path") << "stop: <@APP@/dns>";
}

// Unlike a refused start, these give no status line at all. The test waits for a "Refused" log
// entry, then spends 200 ms checking that no line came and nothing ran.
void TestVpnService::ignoresUnknownVerbsAndTags()
{
    QFETCH(QString, command);
    m_client->send(expand(command));
    QTRY_VERIFY(m_service->log().contains("Refused"));
    QTest::qWait(200);
    QVERIFY(m_client->lines.isEmpty());
    QVERIFY(!QFile::exists(ranFile()));
}

void TestVpnService::refusesBrowserOrigin()
{
    // An origin of a web page: the handshake must fail and be logged.
    LineClient browser(QStringLiteral("http://evil.example"));
    QVERIFY(!browser.open(m_service->url()));
    QTRY_VERIFY(m_service->log().contains("Refused handshake with an Origin header"));
    // Refused handshakes leave no slot taken: more of them than the user's share, then
    // the client still gets in.
    for (int i = 0; i < 4; ++i) {
        // Four more refused handshakes, on top of the fixture's client, would pass the four
        // connection slots that handshakeLimitAndConnectionShare finds. The plain client
        // afterwards must still get in.
        LineClient again(QStringLiteral("http://evil.example"));
        QVERIFY(!again.open(m_service->url()));
    }
    LineClient client;
    QVERIFY(client.open(m_service->url()));
}

void TestVpnService::acceptedConnectionSendsAtOnce()
{
    // Small messages written back to back ("started:" then "finished:") leave at once,
    // without waiting for the acknowledgement of the one before.
    QString error;
    // The service's end of this connection is identified by the service's process id, its port and
    // the client's local port. The helper must report 1 and no error.
    QCOMPARE(TcpSocketOption::noDelay(m_service->process().processId(), m_service->port(),
                                      m_client->socket().localPort(), &error),
             1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The same for a connection that comes after others ended.
    delete m_client;
    m_client = new LineClient;
    QVERIFY(m_client->open(m_service->url()));
    QCOMPARE(TcpSocketOption::noDelay(m_service->process().processId(), m_service->port(),
                                      m_client->socket().localPort(), &error),
             1);
}

void TestVpnService::checksPeerUser()
{
    VARNEL_REQUIRE_ROOT();
    // A raw WebSocket handshake as the user nobody: refused unless nobody is allowed.
    const QString script = QStringLiteral(
        "import socket,sys\n"
        "s=socket.create_connection(('127.0.0.1',%1))\n"
        "s.sendall(b'GET / HTTP/1.1\\r\\nHost: 127.0.0.1\\r\\nUpgrade: websocket\\r\\n"
        "Connection: Upgrade\\r\\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\\r\\n"
        "Sec-WebSocket-Version: 13\\r\\n\\r\\n')\n"
        "s.settimeout(5)\n"
        "try:\n d=s.recv(100)\nexcept Exception:\n d=b''\n"
        "print('upgraded' if d.startswith(b'HTTP/1.1 101') else 'refused')\n");
    // Runs the Python handshake as nobody, with group nogroup and no supplementary groups. It
    // prints "upgraded" for a 101 reply, and "refused" for any other reply, a closed connection,
    // or a read that fails within five seconds. A run longer than 15 seconds reports "timeout".
    const auto runAsNobody = [&]() {
        QProcess process;
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                       QStringLiteral("-c"), script.arg(m_service->port())});
        if (!process.waitForFinished(15000))
            return QStringLiteral("timeout");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    QCOMPARE(runAsNobody(), QStringLiteral("refused"));
    // The log names the refused peer by its uid.
    QVERIFY(m_service->log().contains("Refused connection: user 65534 is not allowed"));

    delete m_client;
    m_client = nullptr;
    // The client is dropped before start() is called again, now with nobody in --allowed-users.
    // The same handshake must then upgrade.
    QVERIFY(m_service->start(0, {QStringLiteral("--allowed-users"), QStringLiteral("nobody")}));
    QCOMPARE(runAsNobody(), QStringLiteral("upgraded"));
}

void TestVpnService::openVpnGetsCheckedPrivateCopy()
{
    const QString base = m_service->baseDir();
    // The script records its arguments and copies the file named by its second argument, the
    // configuration path that the service passes after --config.
    QVERIFY(m_service->writeProgram(
        QStringLiteral("openvpn"),
        QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/args'\ncat \"$2\" > '%1/seen'\n")
            .arg(base)
            .toUtf8()));
    QVERIFY(writeFile(base + "/client.ovpn", ovpnConfig()));
    m_client->send(expand(QStringLiteral(
        "start: \"@APP@/openvpn/bin/openvpn\" \"--config\" \"@BASE@/client.ovpn\" "
        "\"--management\" \"127.0.0.1\" \"@MPORT@\" \"--management-query-passwords\" "
        "\"--management-client\" \"--log-append\" \"@DATA@/openvpn-service.log\"")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 2, 5000);
    QCOMPARE(m_client->lines.at(1), QStringLiteral("finished:1,0,openvpn\n"));
    // Eleven arguments, each followed by "|", split into twelve parts, the last one empty. They
    // are --config, the private copy, the seven words from --management to the log path, and
    // "--script-security" "1", which the service adds.
    const QStringList args = QString::fromUtf8(readFile(base + "/args")).split('|');
    QCOMPARE(args.size(), 12);
    QCOMPARE(args.at(0), QStringLiteral("--config"));
    QVERIFY2(args.at(1).startsWith(m_service->dataDir() + "/private/"), qPrintable(args.at(1)));
    // The copy is compared with the rebuilt text: CRLF line ends become LF, blank lines are
    // dropped, and single quotes around an argument become double quotes.
    QCOMPARE(args.mid(2, 9).join('|'),
             expand("--management|127.0.0.1|@MPORT@|--management-query-passwords|"
                    "--management-client|--log-append|@DATA@/openvpn-service.log|"
                    "--script-security|1"));
    // openvpn reads the text the service rebuilt from what it checked, not the user's file.
    QCOMPARE(QString::fromUtf8(readFile(base + "/seen")),
             expand(QString::fromUtf8(rebuiltOpenVpnConfig)));
    // The private copy is gone once the program has ended.
    QTRY_VERIFY(!QFile::exists(args.at(1)));
}

void TestVpnService::wireGuardGetsCheckedPrivateCopy()
{
    const QString base = m_service->baseDir();
    QVERIFY(m_service->writeProgram(
        QStringLiteral("wireguard-service"),
        QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/args'\ncat \"$2\" > '%1/seen'\n")
            .arg(base)
            .toUtf8()));
    // The file is named in the config folder and set to mode 0. The program still gets its content
    // through a private copy.
    const QString config = m_service->configFolder() + "/wg-varnelvpn.conf";
    QVERIFY(writeFile(config, validWireGuardConfig));
    QVERIFY(::chmod(QFile::encodeName(config).constData(), 0) == 0);
    m_client->send(QStringLiteral("start: \"%1\" \"--add\" \"%2\" \"--port\" \"57557\"")
                       .arg(m_service->programPath("wireguard-service"), config));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 2, 5000);
    QCOMPARE(m_client->lines.at(1), QStringLiteral("finished:1,0,wireguard-service\n"));
    const QStringList args = QString::fromUtf8(readFile(base + "/args")).split('|');
    // Four arguments plus the empty part after the last "|": --add, the private copy, --port and
    // 57557.
    QCOMPARE(args.size(), 5);
    QCOMPARE(args.at(0), QStringLiteral("--add"));
    QVERIFY(args.at(1).startsWith(m_service->dataDir() + "/private/"));
    QCOMPARE(args.mid(2, 2).join('|'), QStringLiteral("--port|57557"));
    // Unlike openvpn's copy, the WireGuard copy keeps the user's bytes unchanged.
    QCOMPARE(readFile(base + "/seen"), validWireGuardConfig);
}

void TestVpnService::killAndStop()
{
    const QString base = m_service->baseDir();
    // exec makes sleep take over the script's process, so the program runs until something ends
    // it.
    QVERIFY(m_service->writeProgram(QStringLiteral("openvpn"), "#!/bin/sh\nexec sleep 30\n"));
    QVERIFY(writeFile(base + "/client.ovpn", ovpnConfig()));
    const QString start = expand(
        QStringLiteral("start: \"@APP@/openvpn/bin/openvpn\" \"--config\" \"@BASE@/client.ovpn\" "
                       "\"--management\" \"127.0.0.1\" \"@MPORT@\""));

    m_client->send(start);
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 1, 5000);
    QCOMPARE(m_client->lines.at(0), QStringLiteral("started:1,0,openvpn\n"));
    m_client->send(QStringLiteral("start: <kill openvpn>"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 2, 5000);
    // A program ended by a signal reports 128 plus the signal number: 128 + 9 = 137 for SIGKILL
    // here, and 128 + 15 = 143 for SIGTERM after stop.
    QCOMPARE(m_client->lines.at(1), QStringLiteral("finished:1,%1,openvpn\n").arg(128 + SIGKILL));

    m_client->send(start);
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 3, 5000);
    m_client->send(QStringLiteral("stop: <openvpn>"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 4, 5000);
    QCOMPARE(m_client->lines.at(3), QStringLiteral("finished:2,%1,openvpn\n").arg(128 + SIGTERM));
    // Ending another tag touches nothing.
    m_client->send(start);
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 5, 5000);
    // No dns is running, so this kill must add no line while openvpn's run 3 goes on.
    m_client->send(QStringLiteral("start: <kill dns>"));
    QTest::qWait(300);
    QCOMPARE(m_client->lines.size(), 5);
    m_client->send(QStringLiteral("start: <kill openvpn>"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 6, 5000);

    // A kill that arrives right behind the start still ends the program once it runs.
    m_client->send(start);
    // The kill follows the start at once, yet run 4 must still start and then end by SIGKILL.
    m_client->send(QStringLiteral("start: <kill openvpn>"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 8, 5000);
    QCOMPARE(m_client->lines.at(6), QStringLiteral("started:4,0,openvpn\n"));
    QCOMPARE(m_client->lines.at(7), QStringLiteral("finished:4,%1,openvpn\n").arg(128 + SIGKILL));
}

void TestVpnService::endsProgramsWhenStopping()
{
    // The script writes its shell's pid and then execs sleep, so that pid is the sleeping program.
    const QString pidFile = m_service->baseDir() + "/pid";
    QVERIFY(m_service->writeProgram(
        QStringLiteral("dns"),
        QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 30\n").arg(pidFile).toUtf8()));
    m_client->send(QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 1, 5000);
    QTRY_VERIFY(!readFile(pidFile).trimmed().isEmpty());
    const pid_t pid = pid_t(readFile(pidFile).trimmed().toInt());
    QVERIFY(pid > 0);
    QVERIFY2(m_service->stop(), qPrintable(m_service->problems().join("; ")));
    // Signal 0 only tests whether the process can be signalled. After stop() returns, that must
    // fail.
    QVERIFY(::kill(pid, 0) != 0);
    QVERIFY(m_service->log().contains("Stopping all 1 programs"));
}

void TestVpnService::limitsRunningPrograms()
{
    // Each dns run sleeps, so every accepted start keeps holding a slot.
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"), "#!/bin/sh\nexec sleep 30\n"));
    QVERIFY(m_service->writeProgram(
        QStringLiteral("killswitch"),
        QStringLiteral("#!/bin/sh\necho \"killswitch $*\" >> '%1'\n").arg(ranFile()).toUtf8()));
    const QString command = QStringLiteral("start: \"%1\" \"vpn\" \"/etc/resolv.conf@10.0.0.1,\"")
                                .arg(m_service->programPath("dns"));
    // One user's share of the program slots: eight.
    for (int i = 0; i < 9; ++i)
        m_client->send(command);
    // Nine starts give nine lines: eight started runs and one refusal with code 3.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 9, 5000);
    QCOMPARE(m_client->lines.count(QStringLiteral("started:0,3,dns\n")), 1);
    QVERIFY(m_service->log().contains("too many programs running for user 0"));

    // Lifting protection never waits for a slot.
    m_client->send(QStringLiteral("start: \"%1\" \"disable\" \"all\"")
                       .arg(m_service->programPath("killswitch")));
    // With all eight slots taken, the killswitch disable still runs as run 9, and the dns reset
    // starts as run 10. That makes twelve lines: nine, plus two for run 9, plus one for run 10.
    m_client->send(QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 12, 5000);
    QVERIFY(m_client->lines.contains(QStringLiteral("finished:9,0,killswitch\n")));
    QVERIFY(m_client->lines.contains(QStringLiteral("started:10,0,dns\n")));
    // The killswitch script here writes its own line, so the ran file holds only this run.
    QCOMPARE(readFile(ranFile()), QByteArray("killswitch disable all\n"));
    // Killing dns ends the nine sleeping dns runs, 1 to 8 and 10, each with a finished line: 12 +
    // 9 = 21.
    m_client->send(QStringLiteral("start: <kill dns>"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 21, 5000);
}

void TestVpnService::handshakeLimitAndConnectionShare()
{
    // Three connections that never finish their handshake, beside the fixture's client:
    // the user's four connection slots are full.
    QList<QTcpSocket *> halfOpen;
    for (int i = 0; i < 3; ++i) {
        // Each socket sends only part of the upgrade request, never the blank line that ends it,
        // so its handshake stays pending.
        auto *socket = new QTcpSocket;
        halfOpen << socket;
        socket->connectToHost(QHostAddress::LocalHost, m_service->port());
        QVERIFY(socket->waitForConnected(5000));
        socket->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n");
        QVERIFY(socket->waitForBytesWritten(5000));
    }
    LineClient fifth;
    QVERIFY(!fifth.open(m_service->url()));
    QTRY_VERIFY(m_service->log().contains("Refused connection: user 0 has too many connections"));

    // The service ends a handshake that is not complete after five seconds.
    for (QTcpSocket *socket : qAsConst(halfOpen))
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 9000);
    // The nine-second wait covers the five-second handshake limit, and each of the three must be
    // logged.
    QCOMPARE(m_service->log().count("Handshake not complete in time"), 3);
    qDeleteAll(halfOpen);
    LineClient next;
    // After the half-open sockets have closed, a new client gets in, and its run gives two lines.
    QVERIFY(next.open(m_service->url()));
    next.send(QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")));
    // Run 1 gives a started and a finished line.
    QTRY_COMPARE_WITH_TIMEOUT(next.lines.size(), 2, 5000);
    // Status lines go to the user's connections: the fixture's client is the same user.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 2, 5000);
}

void TestVpnService::managementPortMustBeListening()
{
    QVERIFY(writeFile(m_service->baseDir() + "/client.ovpn", ovpnConfig()));
    const QString start =
        QStringLiteral("start: \"@APP@/openvpn/bin/openvpn\" \"--config\" \"@BASE@/client.ovpn\" "
                       "\"--management\" \"127.0.0.1\" \"@MPORT@\"");
    // Nobody listens on the port any more: openvpn would offer the password dialogue to
    // whoever takes it first.
    const quint16 port = m_management->serverPort();
    // After close(), serverPort() returns 0, so the saved port goes into the command before
    // expand().
    m_management->close();
    m_client->send(expand(QString(start).replace("@MPORT@", QString::number(port))));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 1, 5000);
    // Refused as run 0 with code 1. No private copy is left, and nothing ran.
    QCOMPARE(m_client->lines.at(0), QStringLiteral("started:0,1,openvpn\n"));
    QVERIFY2(m_service->log().contains(
                 QStringLiteral("management port %1 is not listened on by user 0").arg(port)),
             qPrintable(m_service->log()));
    QVERIFY(QDir(m_service->dataDir() + "/private").isEmpty());
    QVERIFY(!QFile::exists(ranFile()));
    // Listening again, on the port of the command line.
    QVERIFY(m_management->listen(QHostAddress::LocalHost, port));
    // The command now names a port that a process of user 0 listens on, so run 1 starts. The three
    // lines are the refusal, then run 1's started and finished lines.
    m_client->send(expand(start));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 3, 5000);
    QCOMPARE(m_client->lines.at(1), QStringLiteral("started:1,0,openvpn\n"));
}

void TestVpnService::logReadableByGroupOnly()
{
    // lstat examines a link in place of the log instead of following it.
    const auto statOf = [](const QString &path, struct stat *st) {
        return ::lstat(QFile::encodeName(path).constData(), st) == 0;
    };
    struct stat st;
    QVERIFY(statOf(m_service->logFile(), &st));
    // Without an allowed group: root alone.
    QCOMPARE(int(st.st_mode & 07777), 0600);

    // A log that an older version left readable by everyone is narrowed at the next start.
    delete m_client;
    m_client = nullptr;
    // The log is widened to 0644 between starts, and the new start must narrow it back to 0600.
    QVERIFY(::chmod(QFile::encodeName(m_service->logFile()).constData(), 0644) == 0);
    QVERIFY(m_service->start());
    QVERIFY(statOf(m_service->logFile(), &st));
    QCOMPARE(int(st.st_mode & 07777), 0600);

    VARNEL_REQUIRE_ROOT();
    // With an allowed group, the log becomes group-readable, 0640, and belongs to that group,
    // which the test expects to be gid 65534.
    QVERIFY(m_service->start(0, {QStringLiteral("--allowed-group"), QStringLiteral("nogroup")}));
    QVERIFY(statOf(m_service->logFile(), &st));
    QCOMPARE(int(st.st_mode & 07777), 0640);
    QCOMPARE(uint(st.st_gid), 65534u);
}

void TestVpnService::twoUsers()
{
    VARNEL_REQUIRE_ROOT();
    TestUsers users;
    QVERIFY2(users.ok(), "could not create the two test users");
    const QString a = users.name(0);
    const QString b = users.name(1);
    delete m_client;
    m_client = nullptr;
    // Only the two test users and root may connect. The fixture client is dropped before the new
    // start, and a new one is opened as root.
    QVERIFY(m_service->start(0, {QStringLiteral("--allowed-users"), a + "," + b}));
    m_client = new LineClient; // root
    QVERIFY(m_client->open(m_service->url()));

    const QString base = m_service->baseDir();
    // This openvpn script writes a line and then sleeps, so it keeps running and holds a slot.
    QVERIFY(
        m_service->writeProgram(QStringLiteral("openvpn"),
                                QStringLiteral("#!/bin/sh\necho openvpn >> '%1'\nexec sleep 30\n")
                                    .arg(ranFile())
                                    .toUtf8()));
    for (const QString &tag : {QStringLiteral("killswitch"), QStringLiteral("dns")})
        QVERIFY(m_service->writeProgram(
            tag,
            QStringLiteral("#!/bin/sh\necho \"%1 $1\" >> '%2'\n").arg(tag, ranFile()).toUtf8()));
    // filter() matches anywhere in a line. So "dns" counts all dns lines, while "killswitch
    // disable" counts only disable runs.
    const auto ranLines = [&](const QString &prefix) {
        return QString::fromUtf8(readFile(ranFile())).split('\n').filter(prefix).size();
    };

    UserClient userA(a, m_service->port());
    UserClient userB(b, m_service->port());
    QTRY_VERIFY_WITH_TIMEOUT(userA.output.contains("connected"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(userB.output.contains("connected"), 10000);
    // After "@listen", each script reports a port in a "listening" line. The test uses that port
    // as the user's management port.
    userA.send(QStringLiteral("@listen"));
    userB.send(QStringLiteral("@listen"));
    QTRY_VERIFY_WITH_TIMEOUT(!userA.first("listening ").isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!userB.first("listening ").isEmpty(), 5000);
    const quint16 portA = quint16(userA.first("listening ").toUInt());
    const quint16 portB = quint16(userB.first("listening ").toUInt());

    // Configuration files of each user, for the management port given.
    const auto config = [&](const QString &name, uid_t owner, quint16 port) {
        // Writes a configuration that names the given management port, gives it to the given
        // owner, and returns the start command for it. Returns an empty string if writing or chown
        // fails.
        const QString path = base + "/" + name;
        if (!writeFile(path, ovpnConfig(port)) ||
            ::chown(QFile::encodeName(path).constData(), owner, gid_t(-1)) != 0)
            return QString();
        return QStringLiteral("start: \"%1\" \"--config\" \"%2\" \"--management\" \"127.0.0.1\" "
                              "\"%3\"")
            .arg(m_service->programPath("openvpn"), path)
            .arg(port);
    };
    const QString startA = config("a.ovpn", users.uid(0), portA);
    const QString startB = config("b.ovpn", users.uid(1), portB);
    // steal.ovpn belongs to B but names A's port.
    const QString stealA = config("steal.ovpn", users.uid(1), portA);
    QVERIFY(!startA.isEmpty() && !startB.isEmpty() && !stealA.isEmpty());
    const QString ks = QStringLiteral("start: \"%1\" ").arg(m_service->programPath("killswitch"));
    const QString dns = QStringLiteral("start: \"%1\" ").arg(m_service->programPath("dns"));

    // B points openvpn at A's management port: refused, only B hears of it, nothing runs.
    userB.send(stealA);
    // B's only line is the refusal. The log names A's port and B's uid.
    QTRY_COMPARE_WITH_TIMEOUT(userB.lines(), QStringList{"started:0,1,openvpn\n"}, 5000);
    QVERIFY(
        m_service->log().contains(QStringLiteral("management port %1 is not listened on by user %2")
                                      .arg(portA)
                                      .arg(users.uid(1))));
    QCOMPARE(ranLines("openvpn"), 0);

    // A's own openvpn runs; its lines go to A alone.
    userA.send(startA);
    // A's run gets id 1, and its line reaches A alone.
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines(), QStringList{"started:1,0,openvpn\n"}, 5000);
    QTRY_COMPARE(ranLines("openvpn"), 1);

    // B can neither stop nor kill it.
    userB.send(QStringLiteral("stop: <openvpn>"));
    userB.send(QStringLiteral("start: <kill openvpn>"));
    // Both of B's attempts are logged as finding no openvpn of B's, and A gets no finished line.
    QTRY_COMPARE(
        m_service->log().count(QStringLiteral("No 'openvpn' of user %1 runs").arg(users.uid(1))),
        2);
    QTest::qWait(300);
    QCOMPARE(userA.lines().size(), 1);

    // The kill switch and the system DNS of A: B can neither lift nor replace them.
    userA.send(ks + "\"enable\" \"all\" \"10.1.2.3\" \"\"");
    userA.send(dns + "\"vpn\" \"/etc/resolv.conf@10.8.0.1,\"");
    // A has five lines: run 1 started, plus started and finished for killswitch run 2 and dns run
    // 3.
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines().size(), 5, 5000);
    QVERIFY(userA.lines().contains("finished:2,0,killswitch\n"));
    QVERIFY(userA.lines().contains("finished:3,0,dns\n"));
    userB.send(ks + "\"disable\" \"all\"");
    userB.send(ks + "\"enable\" \"all\" \"10.9.9.9\" \"local\"");
    userB.send(dns + "\"reset\"");
    userB.send(dns + "\"user\" \"/etc/resolv.conf@192.0.2.1\"");
    userB.send(dns + "\"vpn\" \"/etc/resolv.conf@192.0.2.1,\"");
    // B has six lines: the earlier refusal and five new refusals, two for killswitch and three for
    // dns. The ran file still holds only A's killswitch and dns runs.
    QTRY_COMPARE_WITH_TIMEOUT(userB.lines().size(), 6, 5000);
    QCOMPARE(userB.lines().count("started:0,1,killswitch\n"), 2);
    QCOMPARE(userB.lines().count("started:0,1,dns\n"), 3);
    QCOMPARE(ranLines("killswitch"), 1);
    QCOMPARE(ranLines("dns"), 1);
    QCOMPARE(userA.lines().size(), 5);

    // A lifts its kill switch; afterwards B may set its own. Root may lift anyone's.
    userA.send(ks + "\"disable\" \"all\"");
    // Once A's disable has run as run 4, B's enable may run as run 5.
    QTRY_VERIFY_WITH_TIMEOUT(userA.lines().contains("finished:4,0,killswitch\n"), 5000);
    userB.send(ks + "\"enable\" \"all\" \"10.9.9.9\" \"local\"");
    QTRY_VERIFY_WITH_TIMEOUT(userB.lines().contains("finished:5,0,killswitch\n"), 5000);
    m_client->send(dns + "\"reset\"");
    m_client->send(ks + "\"disable\" \"all\"");
    // Root's dns reset and killswitch disable both run, with two lines each.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 4, 5000);
    QCOMPARE(ranLines("dns reset"), 1);
    // Two disable runs: A's run 4 and root's.
    QCOMPARE(ranLines("killswitch disable"), 2);

    // A fills its share of the program slots: B still starts, and lifting still runs.
    for (int i = 0; i < 8; ++i)
        userA.send(startA);
    // A's openvpn run 1 is still sleeping. Of eight more starts, seven fit the share of eight, and
    // one is refused with code 3.
    QTRY_VERIFY_WITH_TIMEOUT(userA.lines().contains("started:0,3,openvpn\n"), 5000);
    QCOMPARE(userA.lines().count("started:0,3,openvpn\n"), 1);
    userB.send(startB);
    userA.send(ks + "\"disable\" \"all\"");
    // Run ids start at 1, so refusals, which carry id 0, are not counted.
    const QRegularExpression startedOpenVpn(QStringLiteral("^started:[1-9][0-9]*,0,openvpn"));
    const QRegularExpression finishedKillSwitch(QStringLiteral("^finished:[0-9]+,0,killswitch"));
    QTRY_COMPARE_WITH_TIMEOUT(userB.lines().filter(startedOpenVpn).size(), 1, 5000);
    // A's third finished killswitch run is the disable sent while A's slots were full.
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines().filter(finishedKillSwitch).size(), 3, 5000);
    // One openvpn run from earlier plus seven new ones.
    QCOMPARE(userA.lines().filter(startedOpenVpn).size(), 8);

    // No line of one user's programs ever reached the other user or root.
    const auto runIds = [](const QStringList &lines) {
        QSet<QString> ids;
        for (const QString &line : lines) {
            // The run id is the text between ":" and the first ",". Refusals carry id 0 and belong
            // to no run, so they are skipped.
            const QString id = line.section(':', 1).section(',', 0, 0);
            if (id != QLatin1String("0"))
                ids << id;
        }
        return ids;
    };
    const QSet<QString> idsA = runIds(userA.lines());
    const QSet<QString> idsB = runIds(userB.lines());
    const QSet<QString> idsRoot = runIds(m_client->lines);
    QVERIFY(!idsA.intersects(idsB));
    QVERIFY(!idsA.intersects(idsRoot));
    QVERIFY(!idsB.intersects(idsRoot));

    // A connection of A from 127.0.0.2 port P, while root connects from 127.0.0.1 port P
    // with its handshake pending: A stays A.
    UserClient late(a, m_service->port(), QStringLiteral("127.0.0.2"), true);
    QTRY_VERIFY_WITH_TIMEOUT(!late.first("bound ").isEmpty(), 5000);
    const quint16 sourcePort = quint16(late.first("bound ").toUInt());
    QTest::qWait(300); // A's connection is accepted first
    QTcpSocket rootSocket;
    QVERIFY(rootSocket.bind(QHostAddress::LocalHost, sourcePort));
    rootSocket.connectToHost(QHostAddress::LocalHost, m_service->port());
    QVERIFY(rootSocket.waitForConnected(5000));
    QTest::qWait(300);
    const int connectedBefore = m_service->log().count("Client connected (user 0)");
    // "go" lets A's client finish its handshake. A's second connection must be logged under A's
    // uid, and no new root connection may appear.
    late.send(QStringLiteral("go"));
    QTRY_VERIFY_WITH_TIMEOUT(late.output.contains("connected"), 5000);
    QTRY_COMPARE(
        m_service->log().count(QStringLiteral("Client connected (user %1)").arg(users.uid(0))), 2);
    QCOMPARE(m_service->log().count("Client connected (user 0)"), connectedBefore);

    // Root may end every user's programs.
    m_client->send(QStringLiteral("start: <kill openvpn>"));
    const QRegularExpression finishedOpenVpn(QStringLiteral("^finished:[0-9]+,[0-9]+,openvpn"));
    // Root's kill ends all eight of A's openvpn runs and B's one.
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines().filter(finishedOpenVpn).size(), 8, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(userB.lines().filter(finishedOpenVpn).size(), 1, 5000);

    // Who has the kill switch in force outlives a restart of the service.
    userA.send(ks + "\"enable\" \"all\" \"10.1.2.3\" \"\"");
    // A's fourth finished killswitch run enables it again. After the new start, the log must name
    // A, and B's disable must be refused.
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines().filter(finishedKillSwitch).size(), 4, 5000);
    delete m_client;
    m_client = nullptr;
    QVERIFY(m_service->start(0, {QStringLiteral("--allowed-users"), a + "," + b}));
    QVERIFY(m_service->log().contains(
        QStringLiteral("The kill switch is in force for user %1").arg(users.uid(0))));
    UserClient laterB(b, m_service->port());
    QTRY_VERIFY_WITH_TIMEOUT(laterB.output.contains("connected"), 10000);
    laterB.send(ks + "\"disable\" \"all\"");
    QTRY_COMPARE_WITH_TIMEOUT(laterB.lines(), QStringList{"started:0,1,killswitch\n"}, 5000);
}

void TestVpnService::preparesDataFolders()
{
    // lstat reports on a link itself; a path that cannot be examined gives -1.
    const auto modeOf = [](const QString &path) {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777)
                                                                      : -1;
    };
    const QString data = m_service->dataDir();
    QCOMPARE(modeOf(data), 0755);
    QCOMPARE(modeOf(data + "/private"), 0700);
    // Without an allowed group only the service's own user may write configurations.
    QCOMPARE(modeOf(data + "/config"), 0700);

    VARNEL_REQUIRE_ROOT();
    delete m_client;
    m_client = nullptr;
    // With an allowed group, the config folder becomes 01770, owned by root. The group may read,
    // write and search it, and the sticky bit lets a member remove or rename only its own files.
    QVERIFY(m_service->start(0, {QStringLiteral("--allowed-group"), QStringLiteral("nogroup")}));
    struct stat st;
    QVERIFY(::lstat(QFile::encodeName(data + "/config").constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), 01770);
    QCOMPARE(uint(st.st_gid), 65534u);
    QCOMPARE(uint(st.st_uid), 0u);
}

void TestVpnService::refusesLinkedDataFolder()
{
    delete m_client;
    m_client = nullptr;
    // A second harness whose data folder is a link to an empty folder. The service must refuse to
    // start, exit with code 1, and put nothing in the link's target.
    VpnServiceHarness other;
    QVERIFY(QDir().mkpath(other.baseDir() + "/real-data"));
    QVERIFY(QFile::link(other.baseDir() + "/real-data", other.dataDir()));
    QVERIFY(!other.start());
    QCOMPARE(other.process().state(), QProcess::NotRunning);
    QCOMPARE(other.process().exitCode(), 1);
    QVERIFY(QDir(other.baseDir() + "/real-data").isEmpty());
}

QByteArray TestVpnService::waitingStandIn(const QString &tag, const QByteArray &rest) const
{
    // A start without exactly "--standby" writes to the ran file and exits 7. cat keeps what comes
    // on standard input until the service closes the pipe, and nice then records the priority the
    // script runs at.
    return QStringLiteral(
               "#!/bin/sh\n[ \"$*\" = --standby ] || { echo \"$0 $*\" >> '%1'; exit 7; }\n"
               "echo $$ >> '%2/%3-pids'\ncat > '%2/command-'$$\nnice > '%2/nice-'$$\n")
               .arg(ranFile(), m_service->baseDir(), tag)
               .toUtf8() +
           rest;
}

QList<qint64> TestVpnService::waitingPids(const QString &tag) const
{
    QList<qint64> pids;
    for (const QByteArray &line :
         readFile(m_service->baseDir() + "/" + tag + "-pids").split('\n')) {
        // Blank lines are skipped, such as the empty piece after the final line end.
        if (!line.isEmpty())
            pids << line.toLongLong();
    }
    return pids;
}

bool TestVpnService::restartWithWaitingTools(const QStringList &extraArguments)
{
    delete m_client;
    m_client = nullptr;
    // With --tool-standby yes the service starts the killswitch and dns tools ahead of time,
    // waiting for a command.
    if (!m_service->start(0, QStringList{QStringLiteral("--tool-standby"), QStringLiteral("yes")} +
                                 extraArguments))
        return false;
    m_client = new LineClient;
    if (!m_client->open(m_service->url()))
        return false;
    m_client->send(QStringLiteral("init: connection"));
    return true;
}

namespace {
// Running, and not a zombie nobody has reaped yet.
bool isAlive(qint64 pid)
{
    // /proc/PID/stat reads "PID (name) state ...", so the state follows the last ")" and a blank:
    // for "123 (sh) S 1" it is "S". The last ")" is used because a name may contain one. A missing
    // file gives end -1 and so false.
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int end = stat.lastIndexOf(')');
    return end > 0 && stat.mid(end + 2, 1) != "Z";
}

// The process's nice value; -100 when it cannot be read.
int niceOf(qint64 pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int end = stat.lastIndexOf(')');
    // After the name: state, then the fields up to the nice value, the 19th of the line.
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    bool ok = false;
    // value(16) is empty when the line is short, so toInt fails and the result is -100.
    const int nice = fields.value(16).toInt(&ok);
    return end > 0 && ok ? nice : -100;
}
} // namespace

void TestVpnService::waitingToolGetsTheCheckedCommand()
{
    const QString base = m_service->baseDir();
    const QString ks = QStringLiteral("start: \"%1\" ").arg(m_service->programPath("killswitch"));
    const QString dns = QStringLiteral("start: \"%1\" ").arg(m_service->programPath("dns"));
    QVERIFY(m_service->writeProgram(QStringLiteral("killswitch"), waitingStandIn("killswitch")));
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"), waitingStandIn("dns")));
    QVERIFY(restartWithWaitingTools());
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("killswitch").size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("dns").size(), 1, 5000);
    const qint64 ksPid = waitingPids("killswitch").at(0);
    const qint64 dnsPid = waitingPids("dns").at(0);

    // Hostile words are refused by the service: nothing reaches the waiting instances.
    m_client->send(ks + QStringLiteral("\"enable\" \"all\" \"10.1.2.3\" \"\" \"extra\""));
    m_client->send(ks + QStringLiteral("\"--standby\""));
    m_client->send(dns + QStringLiteral("\"vpn\" \"/etc/resolv.conf@10.0.0.1;reboot\""));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 3, 5000);
    QCOMPARE(m_client->lines, QStringList({"started:0,1,killswitch\n", "started:0,1,killswitch\n",
                                           "started:0,1,dns\n"}));
    QTest::qWait(200);
    // Both waiting instances keep running at nice 19, and their command files stay empty.
    QVERIFY(isAlive(ksPid) && isAlive(dnsPid));
    // Waiting, they never compete with the programs at work.
    QCOMPARE(niceOf(ksPid), 19);
    QCOMPARE(niceOf(dnsPid), 19);
    QCOMPARE(readFile(base + QStringLiteral("/command-%1").arg(ksPid)), QByteArray());
    QCOMPARE(readFile(base + QStringLiteral("/command-%1").arg(dnsPid)), QByteArray());

    // The checked words arrive exactly, with the lines of any run.
    m_client->send(ks + QStringLiteral("\"enable\" \"all\" \"10.1.2.3\" \"\""));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 5, 5000);
    QCOMPARE(m_client->lines.mid(3),
             QStringList({"started:1,0,killswitch\n", "finished:1,0,killswitch\n"}));
    QCOMPARE(readFile(base + QStringLiteral("/command-%1").arg(ksPid)),
             QByteArray("enable\0all\00010.1.2.3\0\0", 21));
    // With its command, it works at the normal priority.
    QCOMPARE(readFile(base + QStringLiteral("/nice-%1").arg(ksPid)).trimmed(), QByteArray("0"));
    m_client->send(dns + QStringLiteral("\"vpn\" \"/etc/resolv.conf@10.0.0.1,\""));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 7, 5000);
    QCOMPARE(m_client->lines.mid(5), QStringList({"started:2,0,dns\n", "finished:2,0,dns\n"}));
    // 4 bytes for "vpn" and its NUL, and 27 for the path, "@", address, comma and NUL: 31 in all.
    QCOMPARE(readFile(base + QStringLiteral("/command-%1").arg(dnsPid)),
             QByteArray("vpn\0/etc/resolv.conf@10.0.0.1,\0", 31));
    QVERIFY(m_service->log().contains("to the instance waiting for it"));
    // No test script was started without --standby.
    QVERIFY(!QFile::exists(ranFile()));

    // A fresh instance waits for the next run.
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("killswitch").size(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("dns").size(), 2, 5000);
    // The second pid in the file belongs to the instance started after run 1.
    const qint64 nextKsPid = waitingPids("killswitch").at(1);
    QVERIFY(nextKsPid != ksPid);

    // One started from a program file that has been replaced since is not used: the new
    // file runs with the words as its arguments, and the old instance ends.
    QVERIFY(m_service->writeProgram(QStringLiteral("killswitch"), waitingStandIn("killswitch")));
    // The rewritten file runs with "disable all" as its arguments, so the script writes to the ran
    // file and exits 7, giving "finished:3,7". The instance started from the earlier file must end
    // without a command.
    m_client->send(ks + QStringLiteral("\"disable\" \"all\""));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 9, 5000);
    QCOMPARE(m_client->lines.mid(7),
             QStringList({"started:3,0,killswitch\n", "finished:3,7,killswitch\n"}));
    QCOMPARE(readFile(ranFile()),
             (m_service->programPath("killswitch") + " disable all\n").toUtf8());
    QTRY_VERIFY(!isAlive(nextKsPid));
    QCOMPARE(readFile(base + QStringLiteral("/command-%1").arg(nextKsPid)), QByteArray());
}

void TestVpnService::waitingToolEndsWithTheService()
{
    QVERIFY(m_service->writeProgram(QStringLiteral("killswitch"), waitingStandIn("killswitch")));
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"), waitingStandIn("dns")));
    // Ended in order, and killed outright: either way no instance stays behind.
    for (const bool killed : {false, true}) {
        // The pid files are removed so that index 0 is this round's instance.
        QFile::remove(m_service->baseDir() + "/killswitch-pids");
        QFile::remove(m_service->baseDir() + "/dns-pids");
        QVERIFY(restartWithWaitingTools());
        QTRY_COMPARE_WITH_TIMEOUT(waitingPids("killswitch").size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(waitingPids("dns").size(), 1, 5000);
        const qint64 ksPid = waitingPids("killswitch").at(0);
        const qint64 dnsPid = waitingPids("dns").at(0);
        QVERIFY(isAlive(ksPid) && isAlive(dnsPid));
        if (killed) {
            QVERIFY(m_service->kill());
        } else {
            // The result of stop() is not checked; only the end of the waiting instances matters
            // here.
            m_service->stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(ksPid) && !isAlive(dnsPid), 5000);
        // Without a command an instance does nothing.
        QCOMPARE(readFile(m_service->baseDir() + QStringLiteral("/command-%1").arg(ksPid)),
                 QByteArray());
        QVERIFY(!QFile::exists(ranFile()));
    }
}

void TestVpnService::waitingToolRunBelongsToItsUser()
{
    VARNEL_REQUIRE_ROOT();
    TestUsers users;
    QVERIFY2(users.ok(), "could not create the two test users");
    QVERIFY(m_service->writeProgram(QStringLiteral("killswitch"),
                                    waitingStandIn("killswitch", "exec sleep 30\n")));
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"), waitingStandIn("dns")));
    QVERIFY(restartWithWaitingTools(
        {QStringLiteral("--allowed-users"), users.name(0) + "," + users.name(1)}));
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("killswitch").size(), 1, 5000);
    UserClient userA(users.name(0), m_service->port());
    UserClient userB(users.name(1), m_service->port());
    QTRY_VERIFY_WITH_TIMEOUT(userA.output.contains("connected"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(userB.output.contains("connected"), 10000);
    const QString ks = QStringLiteral("start: \"%1\" ").arg(m_service->programPath("killswitch"));

    // A's command takes the waiting instance; its lines go to A alone.
    userA.send(ks + QStringLiteral("\"enable\" \"all\" \"10.1.2.3\" \"local\""));
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines(), QStringList{"started:1,0,killswitch\n"}, 5000);
    const qint64 pid = waitingPids("killswitch").at(0);
    QTRY_COMPARE(readFile(m_service->baseDir() + QStringLiteral("/command-%1").arg(pid)),
                 QByteArray("enable\0all\00010.1.2.3\0local\0", 26));

    // B can neither end it nor hand it words of its own; root hears nothing of it either.
    userB.send(QStringLiteral("stop: <killswitch>"));
    userB.send(QStringLiteral("start: <kill killswitch>"));
    userB.send(ks + QStringLiteral("\"disable\" \"all\""));
    // Only B's start gives B a line, a refusal with code 1. The stop and the kill are logged as
    // finding nothing of B's.
    QTRY_COMPARE_WITH_TIMEOUT(userB.lines(), QStringList{"started:0,1,killswitch\n"}, 5000);
    QTRY_COMPARE(
        m_service->log().count(QStringLiteral("No 'killswitch' of user %1 runs").arg(users.uid(1))),
        2);
    QVERIFY(isAlive(pid));
    QCOMPARE(userA.lines().size(), 1);
    // The root client, opened by restartWithWaitingTools, gets no line of A's run.
    QVERIFY(m_client->lines.isEmpty());

    userA.send(QStringLiteral("stop: <killswitch>"));
    QTRY_COMPARE_WITH_TIMEOUT(userA.lines().size(), 2, 5000);
    // A's stop ends its run with SIGTERM: 128 + 15 = 143.
    QCOMPARE(userA.lines().at(1), QStringLiteral("finished:1,%1,killswitch\n").arg(128 + SIGTERM));
    QVERIFY2(!QFile::exists(ranFile()), readFile(ranFile()).constData());
}

void TestVpnService::survivesConnectionsEndingWhileSending()
{
    // Three more connections of the fixture client's user (all its share); all are reset
    // while the service is held, after one of them asked for a tool that waits, started
    // ahead: its started line goes out at once, to all four connections of the user, and
    // the writes to the reset ones fail and end them while the line is being sent.
    QVERIFY(m_service->writeProgram(QStringLiteral("dns"), waitingStandIn("dns")));
    QVERIFY(restartWithWaitingTools());
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("dns").size(), 1, 5000);
    // Counted first, so the wait below sees exactly the three new connections logged as user 0.
    const int connectedBefore = m_service->log().count("Client connected (user 0)");
    RawWebSocket asking;
    RawWebSocket silent[2];
    QVERIFY(asking.open(m_service->port()));
    for (RawWebSocket &connection : silent)
        QVERIFY(connection.open(m_service->port()));
    QTRY_COMPARE_WITH_TIMEOUT(m_service->log().count("Client connected (user 0)"),
                              connectedBefore + 3, 5000);
    const int disconnectedBefore = m_service->log().count("Client disconnected");

    const pid_t service = pid_t(m_service->process().processId());
    // SIGSTOP freezes the service, so the frame and all three resets reach it before it runs
    // again. The scope guard sends SIGCONT if a check returns early.
    QCOMPARE(::kill(service, SIGSTOP), 0);
    auto resume = qScopeGuard([service]() { ::kill(service, SIGCONT); });
    // sendText returns once the kernel has acknowledged the frame, which happens even while the
    // service process is stopped.
    QVERIFY(asking.sendText(
        QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")).toUtf8()));
    QVERIFY(asking.reset());
    for (RawWebSocket &connection : silent)
        QVERIFY(connection.reset());
    // The guard is dismissed so SIGCONT is sent once, here, with its result checked.
    resume.dismiss();
    QCOMPARE(::kill(service, SIGCONT), 0);

    // The connection left hears of the run, and the service goes on serving it.
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 2, 5000);
    QCOMPARE(m_client->lines.at(0), QStringLiteral("started:1,0,dns\n"));
    QCOMPARE(m_client->lines.at(1), QStringLiteral("finished:1,0,dns\n"));
    // All three reset connections must be logged as disconnected.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->log().count("Client disconnected"), disconnectedBefore + 3,
                              5000);
    // The next instance waits (started once the run has ended).
    QTRY_COMPARE_WITH_TIMEOUT(waitingPids("dns").size(), 2, 5000);
    // A second request runs as run 2 with the new waiting instance, so the fixture client is still
    // served.
    m_client->send(QStringLiteral("start: \"%1\" \"reset\"").arg(m_service->programPath("dns")));
    QTRY_COMPARE_WITH_TIMEOUT(m_client->lines.size(), 4, 5000);
    QCOMPARE(m_client->lines.at(3), QStringLiteral("finished:2,0,dns\n"));
    QVERIFY2(m_service->stop(), qPrintable(m_service->problems().join("; ")));
}

QTEST_GUILESS_MAIN(TestVpnService)
#include "tst_VpnService.moc"
