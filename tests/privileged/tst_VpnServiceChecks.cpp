// The parsers and checks of vpn-service with hostile input: commands, its configuration,
// the kernel's socket table, and the openvpn and WireGuard configuration checks (also with
// the client's real templates).
#include "ProcessRunner.h"
#include "TestSupport.h"
#include "common/WireGuardConfigFile.h"
#include "vpn-service/OpenVpnConfigCheck.h"
#include "vpn-service/PeerCredentials.h"
#include "vpn-service/ServiceCommand.h"
#include "vpn-service/ServiceConfig.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <arpa/inet.h>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

// Registers the enum with Qt's meta-type system. Without it, commands_data could not add a column
// of this type, and commands could not fetch one.
Q_DECLARE_METATYPE(ServiceCommand::Type)

class TestVpnServiceChecks : public QObject
{
    Q_OBJECT

private slots:
    // Each X_data slot fills a table of rows with QTest::newRow, and Qt Test then runs the
    // matching X slot once per row. The slots without a _data partner run once.
    void commands_data();
    void commands();
    void configText_data();
    void configText();
    void configOptions();
    void socketTable_data();
    void socketTable();
    void endpointTexts();
    void peerOfLiveConnection();
    void listenerTable_data();
    void listenerTable();
    void listenerDiag_data();
    void listenerDiag();
    void loopbackListenerOfLiveServer();
    void openVpnCopyIsRebuilt();
    void openVpnBlocksAndLines_data();
    void openVpnBlocksAndLines();
    void realOpenVpnSeesOnlyCheckedText_data();
    void realOpenVpnSeesOnlyCheckedText();
    void clientTemplatesPass_data();
    void clientTemplatesPass();
    void wireGuardConfigs_data();
    void wireGuardConfigs();
};

// Each row gives the command text, the expected type, the expected words joined with '|', and the
// expected tag. For start commands the rows expect the tag to be the part of the program path
// after its last slash. Some invalid rows still expect that tag ("dns"), so the tag must survive a
// failure later in the text.
void TestVpnServiceChecks::commands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ServiceCommand::Type>("type");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("tag");
    using T = ServiceCommand::Type;

    QTest::newRow("init") << "init: connection" << T::Init << ""
                          << "";
    // A single blank after the exact init text already makes the command invalid, so the text must
    // match in full.
    QTest::newRow("init with blank") << "init: connection " << T::Invalid << ""
                                     << "";
    // A start verb with an angle-bracketed "kill" word yields Kill with no words. The rest of the
    // bracket becomes the tag.
    QTest::newRow("kill") << "start: <kill openvpn>" << T::Kill << ""
                          << "openvpn";
    QTest::newRow("stop") << "stop: <dns>" << T::Stop << ""
                          << "dns";
    // Blanks inside the brackets are refused, so a tag is one word.
    QTest::newRow("stop with blank tag") << "stop: <a b>" << T::Invalid << ""
                                         << "";
    // Words are double-quoted and separated by exactly one blank. "/a/dns" and "reset" join to
    // "/a/dns|reset", and the tag is "dns".
    QTest::newRow("start") << "start: \"/a/dns\" \"reset\"" << T::Start << "/a/dns|reset"
                           << "dns";
    // An empty quoted word is kept as a word of its own, which is why the joined text ends in '|'.
    QTest::newRow("empty word") << "start: \"/a/ks\" \"\"" << T::Start << "/a/ks|"
                                << "ks";
    QTest::newRow("blank inside a word")
        << "start: \"/a b/ovpn\" \"x y\"" << T::Start << "/a b/ovpn|x y"
        << "ovpn";
    QTest::newRow("program only") << "start: \"/a/dns\"" << T::Start << "/a/dns"
                                  << "dns";
    QTest::newRow("nothing after start") << "start: " << T::Invalid << ""
                                         << "";
    // Here the program word parsed before the unclosed quote failed, which is why the tag "dns" is
    // still expected.
    QTest::newRow("odd quotes") << "start: \"/a/dns\" \"res" << T::Invalid << ""
                                << "dns";
    QTest::newRow("quote in a word") << "start: \"/a/dns\" \"re\"set\"" << T::Invalid << ""
                                     << "dns";
    QTest::newRow("trailing blank") << "start: \"/a/dns\" " << T::Invalid << ""
                                    << "dns";
    // A tab between words is refused; only the single blank counts as a separator.
    QTest::newRow("tab") << "start: \"/a/dns\"\t\"reset\"" << T::Invalid << ""
                         << "dns";
    // The NUL is appended with QChar(0) rather than written into the literal, so it is certain to
    // sit inside the second word.
    QTest::newRow("NUL") << QStringLiteral("start: \"/a/dns\" \"r") + QChar(0) + "\"" << T::Invalid
                         << ""
                         << "dns";
    // The command stays a valid Start, but a comma in the program's last path part leaves the tag
    // empty.
    QTest::newRow("tag with comma") << "start: \"/a/d,ns\" \"reset\"" << T::Start << "/a/d,ns|reset"
                                    << "";
    // Forty copies of "x" in quotes are joined with blanks. Every word is well formed, so only
    // their count makes the command invalid.
    QTest::newRow("too many words")
        << "start: " + QVector<QString>(40, "\"x\"").toList().join(' ') << T::Invalid << ""
        << "x";
    // One 9000-character argument makes the text too long, while each quote is still balanced.
    QTest::newRow("too long") << "start: \"/a/dns\" \"" + QString(9000, 'a') + "\"" << T::Invalid
                              << ""
                              << "dns";
    QTest::newRow("unknown verb") << "run: \"/a/dns\"" << T::Invalid << ""
                                  << "";
}

// On top of the three columns, every row checks that an error text is present exactly when the
// type is Invalid.
void TestVpnServiceChecks::commands()
{
    QFETCH(QString, text);
    QFETCH(ServiceCommand::Type, type);
    QFETCH(QString, words);
    QFETCH(QString, tag);
    const ServiceCommand command = ServiceCommand::parse(text);
    QCOMPARE(command.type(), type);
    QCOMPARE(command.words().join('|'), words);
    QCOMPARE(command.tag(), tag);
    QCOMPARE(command.error().isEmpty(), type != ServiceCommand::Type::Invalid);
}

// The "empty" row shows that 57555 is the port used when the text sets none. The refused rows show
// the port must be a plain decimal number from 1 to 65535.
void TestVpnServiceChecks::configText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("port");

    QTest::newRow("empty") << QByteArray() << true << 57555;
    QTest::newRow("comments and blanks") << QByteArray("# x\n\n  # y\n") << true << 57555;
    QTest::newRow("port") << QByteArray("Port = 4000\n") << true << 4000;
    QTest::newRow("no blanks") << QByteArray("Port=4001") << true << 4001;
    QTest::newRow("port 0") << QByteArray("Port = 0\n") << false << 0;
    QTest::newRow("port too large") << QByteArray("Port = 65536\n") << false << 0;
    QTest::newRow("port with text") << QByteArray("Port = 12a\n") << false << 0;
    QTest::newRow("negative port") << QByteArray("Port = -1\n") << false << 0;
    QTest::newRow("unknown key") << QByteArray("Shell = /bin/sh\n") << false << 0;
    QTest::newRow("no equals sign") << QByteArray("Port 4000\n") << false << 0;
    // The length 13 is passed explicitly because the literal holds an embedded NUL. Without it the
    // byte array would stop at "Port = 4000".
    QTest::newRow("NUL") << QByteArray("Port = 4000\0\n", 13) << false << 0;
    // ToolStandby accepts only "yes" or "no" and does not change the port. The rows just below
    // refuse "1" and an empty value.
    QTest::newRow("tools waiting") << QByteArray("ToolStandby = yes\n") << true << 57555;
    QTest::newRow("tools not waiting") << QByteArray("ToolStandby = no\n") << true << 57555;
    QTest::newRow("tools waiting, other word") << QByteArray("ToolStandby = 1\n") << false << 0;
    QTest::newRow("tools waiting, no value") << QByteArray("ToolStandby =\n") << false << 0;
}

// The error text must be empty exactly when parseText succeeds. The port column is compared only
// for accepted rows, so its 0 in refused rows is never read.
void TestVpnServiceChecks::configText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, port);
    ServiceConfig config;
    QString error;
    QCOMPARE(config.parseText(text, &error), valid);
    QCOMPARE(error.isEmpty(), valid);
    if (valid)
        QCOMPARE(int(config.port()), port);
}

// This test writes a real configuration file into a temporary directory and loads it together with
// command-line options. It then checks how the two combine and which option values load refuses.
void TestVpnServiceChecks::configOptions()
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/service.conf";
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("Port = 4100\nDataDirectory = %1/data\nAllowedGroup =\n"
                             "AllowedUsers = root, 4242\n")
                  .arg(dir.path())
                  .toUtf8());
    out.close();
    // Mode 0644 keeps the file unwritable by others. The end of this test shows that a file others
    // may write is refused.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0644) == 0);

    ServiceConfig config;
    QString error;
    bool help = false;
    QVERIFY2(
        config.load({"--config", file, "--port", "4200", "--app-dir", dir.path()}, &error, &help),
        qPrintable(error));
    QCOMPARE(int(config.port()), 4200); // the option wins over the file
    QCOMPARE(config.dataDir(), dir.path() + "/data");
    // The expectation resolves the temporary path with canonicalFilePath, so the service is
    // expected to keep the application directory in its resolved form.
    QCOMPARE(config.applicationDir(), QFileInfo(dir.path()).canonicalFilePath());
    QCOMPARE(config.configFolder(), dir.path() + "/data/config");
    // The file lists "root" by name and 4242 by number, so both forms must be accepted. Uid 4243,
    // which is not listed, stays outside.
    QVERIFY(config.isAllowedUser(0));
    // The uid running the test is expected to pass as well, even though the file does not name it.
    QVERIFY(config.isAllowedUser(::geteuid()));
    QVERIFY(config.isAllowedUser(4242));
    QVERIFY(!config.isAllowedUser(4243));
    QVERIFY(config.toolStandby()); // by default the tools wait for their commands
    // This reuses the same object. The --tool-standby option overrides the earlier default of yes.
    QVERIFY2(config.load({"--config", file, "--tool-standby", "no"}, &error, &help),
             qPrintable(error));
    QVERIFY(!config.toolStandby());

    // --help still counts as a successful load, and it reports itself only through the help flag.
    QVERIFY(ServiceConfig().load({"--help"}, &error, &help) && help);
    // These load calls are each expected to fail: an unknown option, --port without a value, a
    // relative data directory, a data path containing "..", a missing configuration file, and a
    // missing application directory.
    QVERIFY(!ServiceConfig().load({"--shell", "x"}, &error, &help));
    QVERIFY(!ServiceConfig().load({"--port"}, &error, &help));
    QVERIFY(!ServiceConfig().load({"--config", file, "--data-dir", "relative"}, &error, &help));
    QVERIFY(!ServiceConfig().load({"--config", file, "--data-dir", "/a/../b"}, &error, &help));
    QVERIFY(!ServiceConfig().load({"--config", dir.path() + "/missing"}, &error, &help));
    QVERIFY(!ServiceConfig().load({"--config", file, "--app-dir", dir.path() + "/missing"}, &error,
                                  &help));
    // A configuration file that others may write decides nothing.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
    // The error is checked by its wording so that this refusal is not mistaken for a failure of
    // another kind.
    QVERIFY(!ServiceConfig().load({"--config", file}, &error, &help));
    QVERIFY(error.contains("writable by other users"));
}

// The rows imitate the kernel's TCP socket table: a header line, then one line per socket with hex
// address:port pairs, the state, and the owning uid in the eighth field. Each lookup asks for
// local 0100007F:9C40 and remote 0100007F:E0D3, which only the client line carries. The server
// line holds the same pair reversed and must not match.
void TestVpnServiceChecks::socketTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("found");
    QTest::addColumn<uint>("uid");

    const QByteArray header =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
        "timeout inode\n";
    const QByteArray listener =
        "   0: 0100007F:E0D3 00000000:0000 0A 00000000:00000000 00:00000000 "
        "00000000     0        0 1 1 0000000000000000 100 0 0 10 0\n";
    const QByteArray server = "   1: 0100007F:E0D3 0100007F:9C40 01 00000000:00000000 00:00000000 "
                              "00000000     0        0 2 1 0000000000000000 20 4 30 10 -1\n";
    const QByteArray client = "   2: 0100007F:9C40 0100007F:E0D3 01 00000000:00000000 00:00000000 "
                              "00000000  1000        0 3 1 0000000000000000 20 4 30 10 -1\n";
    QTest::newRow("client listed") << header + listener + server + client << true << 1000u;
    QTest::newRow("only the server end") << header + listener + server << false << 0u;
    // The state field changes from 01 to 06, so a socket that is no longer established is not
    // accepted.
    QTest::newRow("closing socket")
        << header + QByteArray(client).replace(" 01 ", " 06 ") << false << 0u;
    // Two matching lines with different owners make the answer ambiguous, and the rows expect no
    // uid at all.
    QTest::newRow("two owners") << header + client +
                                       QByteArray(client).replace("  1000 ", "  1001 ")
                                << false << 0u;
    QTest::newRow("uid not a number")
        << header + QByteArray(client).replace("  1000 ", "  10x0 ") << false << 0u;
    QTest::newRow("short line") << header + QByteArray("   2: 0100007F:9C40 0100007F:E0D3 01\n")
                                << false << 0u;
    QTest::newRow("empty") << QByteArray() << false << 0u;
    // Without a header the first line is skipped as if it were one, so the only matching line is
    // never read.
    QTest::newRow("header only, matching") << client << false << 0u;
}

// The result starts at 4711 so that a failed lookup can be shown to leave it unchanged.
void TestVpnServiceChecks::socketTable()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, found);
    QFETCH(uint, uid);
    uid_t result = 4711;
    QCOMPARE(PeerCredentials::findUid(table, "0100007F:9C40", "0100007F:E0D3", &result), found);
    QCOMPARE(uint(result), found ? uid : 4711u);
}

void TestVpnServiceChecks::endpointTexts()
{
    const QHostAddress loopback(QStringLiteral("127.0.0.1"));
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        QCOMPARE(PeerCredentials::endpointText(loopback, 57555, false),
                 QStringLiteral("0100007F:E0D3"));
        QCOMPARE(PeerCredentials::endpointText(loopback, 40000, true),
                 QStringLiteral("0000000000000000FFFF00000100007F:9C40"));
    }
    // A native IPv6 address yields an empty text, whatever the byte order.
    QVERIFY(PeerCredentials::endpointText(QHostAddress(QStringLiteral("::1")), 1, false).isEmpty());
}

// The client end belongs to this process, so looking up the peer of the accepted socket must give
// this process's effective uid. Port 0 lets the system pick a free port.
void TestVpnServiceChecks::peerOfLiveConnection()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    // connectToHost only starts the connection; waiting here runs it until the server has a
    // pending socket.
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *accepted = server.nextPendingConnection();
    QVERIFY(accepted);
    uid_t uid = 4711;
    QVERIFY(PeerCredentials::uidOfPeer(accepted->peerAddress(), accepted->peerPort(),
                                       accepted->localAddress(), accepted->localPort(), &uid));
    QCOMPARE(uid, ::geteuid());
}

void TestVpnServiceChecks::listenerTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("ipv6");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("uids");

    const QByteArray header =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
        "timeout inode\n";
    // Port 0xF0F5 = 61685.
    const QByteArray loopback = "   0: 0100007F:F0F5 00000000:0000 0A 00000000:00000000 "
                                "00:00000000 00000000  1000        0 1 1 0 100 0 0 10 0\n";
    const QByteArray any = "   1: 00000000:F0F5 00000000:0000 0A 00000000:00000000 00:00000000 "
                           "00000000  1001        0 1 1 0 100 0 0 10 0\n";
    const QByteArray otherAddress = "   2: 0200007F:F0F5 00000000:0000 0A 00000000:00000000 "
                                    "00:00000000 00000000  1002        0 1 1 0 100 0 0 10 0\n";
    const QByteArray connected = "   3: 0100007F:F0F5 0100007F:9C40 01 00000000:00000000 "
                                 "00:00000000 00000000  1003        0 1 1 0 20 4 30 10 -1\n";
    const QByteArray any6 =
        "   0: 00000000000000000000000000000000:F0F5 00000000000000000000000000000000:0000 0A "
        "00000000:00000000 00:00000000 00000000  1004        0 1 1 0 100 0 0 10 0\n";
    const QByteArray mapped6 =
        "   1: 0000000000000000FFFF00000100007F:F0F5 00000000000000000000000000000000:0000 0A "
        "00000000:00000000 00:00000000 00000000  1005        0 1 1 0 100 0 0 10 0\n";
    const QByteArray loopback6 =
        "   2: 00000000000000000000000001000000:F0F5 00000000000000000000000000000000:0000 0A "
        "00000000:00000000 00:00000000 00000000  1006        0 1 1 0 100 0 0 10 0\n";
    QTest::newRow("127.0.0.1") << header + loopback << false << true << "1000";
    QTest::newRow("any address") << header + any << false << true << "1001";
    QTest::newRow("127.0.0.2 is not reached") << header + otherAddress << false << true << "";
    QTest::newRow("a connection is no listener") << header + connected << false << true << "";
    // Uids come back in table order, which is why the expected text is "1000,1001".
    QTest::newRow("two listeners") << header + loopback + any << false << true << "1000,1001";
    QTest::newRow("other port") << header + QByteArray(loopback).replace(":F0F5", ":F0F6") << false
                                << true << "";
    QTest::newRow("IPv6 any") << header + any6 << true << true << "1004";
    QTest::newRow("IPv6 mapped loopback") << header + mapped6 << true << true << "1005";
    QTest::newRow("IPv6 ::1 is not reached") << header + loopback6 << true << true << "";
    QTest::newRow("uid not a number")
        << header + QByteArray(loopback).replace("  1000 ", "  10x0 ") << false << false << "";
    QTest::newRow("empty") << QByteArray() << false << true << "";
}

// Skipped on big-endian machines because the hex addresses in the rows are written in
// little-endian word order.
void TestVpnServiceChecks::listenerTable()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, ipv6);
    QFETCH(bool, valid);
    QFETCH(QString, uids);
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        QSKIP("the table texts are written for a little-endian machine");
    QList<uid_t> found;
    QCOMPARE(PeerCredentials::findListenerUids(table, 61685, ipv6, &found), valid);
    QStringList texts;
    for (const uid_t uid : qAsConst(found))
        texts << QString::number(uid);
    QCOMPARE(texts.join(','), uids);
}

namespace {
// One netlink message as the kernel writes it: header, then payload, padded.
QByteArray netlinkMessage(quint16 type, const QByteArray &payload, quint32 lengthChange = 0)
{
    // Zeroed first so that the unset header fields (flags, sequence, pid) hold no stray bytes.
    nlmsghdr header;
    std::memset(&header, 0, sizeof header);
    // lengthChange lets a row write a wrong length into the header. For example, quint32(-8) wraps
    // around, so the length comes out 8 bytes smaller than the real message.
    header.nlmsg_len = quint32(sizeof header + payload.size()) + lengthChange;
    header.nlmsg_type = type;
    QByteArray message(reinterpret_cast<const char *>(&header), sizeof header);
    message += payload;
    // The padding follows the real size, not nlmsg_len, so a falsified length does not change how
    // many bytes are written.
    message.append(QByteArray(int(NLMSG_ALIGN(message.size()) - message.size()), '\0'));
    return message;
}

// A socket of the dump: family, state, local port and address (text), owner.
QByteArray diagEntry(int family, int state, quint16 port, const char *address, quint32 uid)
{
    // Zeroed so that the fields left unset, such as the remote address and the interface, are
    // zero.
    inet_diag_msg entry;
    std::memset(&entry, 0, sizeof entry);
    entry.idiag_family = quint8(family);
    entry.idiag_state = quint8(state);
    // The source port is stored in network byte order, as the kernel stores it. The uid a few
    // lines below stays in host order.
    entry.id.idiag_sport = htons(port);
    ::inet_pton(family, address, entry.id.idiag_src);
    entry.idiag_uid = uid;
    return netlinkMessage(SOCK_DIAG_BY_FAMILY,
                          QByteArray(reinterpret_cast<const char *>(&entry), sizeof entry));
}

// The end-of-dump message every well-formed answer must close with; its 4-byte payload takes the
// place of the integer the kernel puts there.
const QByteArray diagDone = netlinkMessage(NLMSG_DONE, QByteArray(4, '\0'));
} // namespace

// What the kernel answers about the listening sockets of a port; the answer is checked as
// closely as if anyone could have written it.
void TestVpnServiceChecks::listenerDiag_data()
{
    // Each row gives an answer buffer, the family that was asked for, whether the answer is
    // accepted, and the uids expected in answer order.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("uids");
    const quint16 port = 61685;
    const QByteArray loopback = diagEntry(AF_INET, TCP_LISTEN, port, "127.0.0.1", 1000);
    QTest::newRow("127.0.0.1") << loopback + diagDone << AF_INET << true << "1000";
    QTest::newRow("any address and 127.0.0.1")
        << diagEntry(AF_INET, TCP_LISTEN, port, "0.0.0.0", 1001) + loopback + diagDone << AF_INET
        << true << "1001,1000";
    QTest::newRow("127.0.0.2 is not reached")
        << diagEntry(AF_INET, TCP_LISTEN, port, "127.0.0.2", 1002) + diagDone << AF_INET << true
        << "";
    QTest::newRow("a connection is no listener")
        << diagEntry(AF_INET, TCP_ESTABLISHED, port, "127.0.0.1", 1003) + diagDone << AF_INET
        << true << "";
    QTest::newRow("other port") << diagEntry(AF_INET, TCP_LISTEN, port + 1, "127.0.0.1", 1000) +
                                       diagDone
                                << AF_INET << true << "";
    // An entry of a family that was not asked for is ignored, not treated as an error.
    QTest::newRow("other family in the answer")
        << diagEntry(AF_INET6, TCP_LISTEN, port, "::", 1004) + diagDone << AF_INET << true << "";
    QTest::newRow("IPv6 any") << diagEntry(AF_INET6, TCP_LISTEN, port, "::", 1004) + diagDone
                              << AF_INET6 << true << "1004";
    QTest::newRow("IPv6 mapped loopback")
        << diagEntry(AF_INET6, TCP_LISTEN, port, "::ffff:127.0.0.1", 1005) + diagDone << AF_INET6
        << true << "1005";
    QTest::newRow("IPv6 ::1 is not reached")
        << diagEntry(AF_INET6, TCP_LISTEN, port, "::1", 1006) + diagDone << AF_INET6 << true << "";
    QTest::newRow("IPv6 mapped other address")
        << diagEntry(AF_INET6, TCP_LISTEN, port, "::ffff:127.0.0.2", 1007) + diagDone << AF_INET6
        << true << "";
    QTest::newRow("nothing listens") << diagDone << AF_INET << true << "";
    // Without the end-of-dump message the answer counts as incomplete and is refused, even though
    // it holds a good entry.
    QTest::newRow("no end of the dump") << loopback << AF_INET << false << "";
    QTest::newRow("empty") << QByteArray() << AF_INET << false << "";
    // An error message anywhere in the answer refuses it, even after a good entry.
    QTest::newRow("an error") << loopback + netlinkMessage(NLMSG_ERROR, QByteArray(20, '\0'))
                              << AF_INET << false << "";
    QTest::newRow("length past the end")
        << netlinkMessage(SOCK_DIAG_BY_FAMILY, loopback.mid(int(sizeof(nlmsghdr))), 64) + diagDone
        << AF_INET << false << "";
    QTest::newRow("length shorter than a header")
        << netlinkMessage(SOCK_DIAG_BY_FAMILY, QByteArray(), quint32(-8)) + diagDone << AF_INET
        << false << "";
    QTest::newRow("entry too short is skipped")
        << netlinkMessage(SOCK_DIAG_BY_FAMILY, loopback.mid(int(sizeof(nlmsghdr)), 20)) + diagDone
        << AF_INET << true << "";
    // Only 10 bytes of the final header remain, too few to hold a header.
    QTest::newRow("truncated header") << loopback + diagDone.left(10) << AF_INET << false << "";
    // Even with a well-formed answer, asking for AF_UNIX is refused.
    QTest::newRow("unknown family asked") << loopback + diagDone << int(AF_UNIX) << false << "";
}

// The same check as listenerTable, but applied to a netlink dump in place of the text table.
void TestVpnServiceChecks::listenerDiag()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, family);
    QFETCH(bool, valid);
    QFETCH(QString, uids);
    QList<uid_t> found;
    QCOMPARE(PeerCredentials::findListenerUidsInDiag(answer, family, 61685, &found), valid);
    QStringList texts;
    for (const uid_t uid : qAsConst(found))
        texts << QString::number(uid);
    QCOMPARE(texts.join(','), uids);
}

// This test works against the live kernel. A listening socket on loopback must report this
// process's uid, and closing it must make it disappear.
void TestVpnServiceChecks::loopbackListenerOfLiveServer()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    uid_t uid = 4711;
    QVERIFY(PeerCredentials::uidOfLoopbackListener(server.serverPort(), &uid));
    QCOMPARE(uid, ::geteuid());
    const quint16 port = server.serverPort();
    server.close();
    // Once closed, the port has no listener left, so the lookup fails.
    QVERIFY(!PeerCredentials::uidOfLoopbackListener(port, &uid));
    // A client's own end is no listener.
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, other.serverPort());
    QVERIFY(client.waitForConnected(5000));
    // The client's local port carries only an established socket, not a listening one, so no
    // listener is found there.
    QVERIFY(!PeerCredentials::uidOfLoopbackListener(client.localPort(), &uid));
}

// The copy the check returns is rebuilt rather than passed through. Comments, blank lines, CRs,
// leading "--" and runs of blanks or tabs are dropped outside blocks, and single quotes become
// double quotes. Block contents keep their leading blanks, empty lines and '#' lines, while the
// surrounding blanks of an end tag are removed and the last line gets a newline.
void TestVpnServiceChecks::openVpnCopyIsRebuilt()
{
    // openvpn gets the directives and block contents as read, in one plain form.
    const QByteArray config = "# comment\r\n"
                              "client\r\n"
                              "  --dev   tun   # trailing comment\n"
                              "; other comment\n"
                              "\n"
                              "remote-cert-eku \"TLS Web Server Authentication\"\n"
                              "pull-filter ignore 'dhcp-option DNS'\n"
                              "management 127.0.0.1 61973\n"
                              "verb\t3\n"
                              "<ca>\n"
                              "-----BEGIN CERTIFICATE-----\r\n"
                              "  MIIB+/x=\n"
                              "\n"
                              "-----END CERTIFICATE-----\n"
                              "  </ca>  \n"
                              "<tls-crypt>\n"
                              "#\n"
                              "# 2048 bit OpenVPN static key\n"
                              "</tls-crypt>";
    const QByteArray expected = "client\n"
                                "dev tun\n"
                                "remote-cert-eku \"TLS Web Server Authentication\"\n"
                                "pull-filter ignore \"dhcp-option DNS\"\n"
                                "management 127.0.0.1 61973\n"
                                "verb 3\n"
                                "<ca>\n"
                                "-----BEGIN CERTIFICATE-----\n"
                                "  MIIB+/x=\n"
                                "\n"
                                "-----END CERTIFICATE-----\n"
                                "</ca>\n"
                                "<tls-crypt>\n"
                                "#\n"
                                "# 2048 bit OpenVPN static key\n"
                                "</tls-crypt>\n";
    QByteArray copy;
    QString error;
    // 61973 is also the port in the text's management line.
    QVERIFY2(OpenVpnConfigCheck::check(config, 61973, &copy, &error), qPrintable(error));
    QCOMPARE(copy, expected);
    // The copy itself passes unchanged.
    QByteArray again;
    // Feeding the copy back in gives the same bytes, so the rebuilt form is stable.
    QVERIFY(OpenVpnConfigCheck::check(copy, 61973, &again, &error));
    QCOMPARE(again, expected);
}

// The expected error texts name the line that failed. An empty expected text means the row is
// accepted.
void TestVpnServiceChecks::openVpnBlocksAndLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error"); // empty: accepted

    const QByteArray filler(255, 'A');
    const QByteArray blanks(255, ' ');
    // A blank or a tab before "</ca>" still closes the block, so the plugin line that follows is
    // read as a directive and refused. The real-openvpn test below confirms that openvpn reads
    // such a line the same way.
    QTest::newRow("end tag after a blank, then a plugin")
        << QByteArray("<ca>\nx\n </ca>\nplugin /home/user/evil.so\n<ca>\nx\n</ca>\n")
        << "line 4: directive not allowed";
    QTest::newRow("end tag after a tab, then a plugin")
        << QByteArray("<ca>\nx\n\t</ca>\nplugin /home/user/evil.so\n<ca>\nx\n</ca>\n")
        << "line 4: directive not allowed";
    QTest::newRow("end tag after blanks, then log")
        << QByteArray("<ca>\nx\n \t </ca>\nlog /etc/shadow\n<ca>\nx\n</ca>\n")
        << "line 4: directive not allowed";
    // 255 bytes sit in front of the end tag on one line, so the line limit refuses the text before
    // any tag is looked at. The real-openvpn test shows openvpn obeying a directive in this
    // position.
    QTest::newRow("end tag after 255 bytes of filler")
        << "<ca>\nx\n" + filler + "</ca>\nplugin /home/user/evil.so\n<ca>\nx\n</ca>\n"
        << "line 3: line longer than 254 bytes";
    QTest::newRow("end tag after 255 blanks")
        << "<ca>\nx\n" + blanks + "</ca>\nlog /etc/shadow\n<ca>\nx\n</ca>\n"
        << "line 3: line longer than 254 bytes";
    QTest::newRow("directive after 255 bytes of a comment")
        << "#" + filler + "plugin /home/user/evil.so\n"
        << "line 1: line longer than 254 bytes";
    QTest::newRow("directive after 255 bytes of an argument")
        << "verb 3" + blanks + "plugin /home/user/evil.so\n"
        << "line 1: line longer than 254 bytes";
    // "verb 3" (6 bytes) plus 248 blanks is exactly 254 bytes, the longest line still accepted.
    QTest::newRow("line of 254 bytes") << "verb 3" + QByteArray(248, ' ') + "\n"
                                       << "";
    QTest::newRow("text after an end tag")
        << QByteArray("<ca>\nx\n</ca>plugin /home/user/evil.so\n")
        << "line 3: text after the end of a block";
    QTest::newRow("end tag inside a line of a block")
        << QByteArray("<ca>\nx </ca>\nplugin /home/user/evil.so\n</ca>\n")
        << "line 2: character not allowed in a block";
    QTest::newRow("other end tag inside a block")
        << QByteArray("<ca>\n</cert>\n</ca>\n") << "line 2: character not allowed in a block";
    QTest::newRow("text after a start tag")
        << QByteArray("<ca> x\nx\n</ca>\n") << "line 1: text after the start of a block";
    QTest::newRow("non-ASCII in a block")
        << QByteArray("<ca>\n\xc3\xa9\n</ca>\n") << "line 2: character not allowed in a block";
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbfplugin /x.so\n") << "line 1: character outside printable ASCII";
    QTest::newRow("backslash") << QByteArray("dev tun\\ x\n") << "line 1: backslash";
    QTest::newRow("open quote") << QByteArray("remote \"a b\n") << "line 1: no closing quote";
    QTest::newRow("quote inside a word")
        << QByteArray("remote a\"b\n") << "line 1: quote inside a word";
    QTest::newRow("other quote inside a quoted word")
        << QByteArray("remote \"198.51.100.7'\" 1194\n") << "line 1: quote inside a word";
    QTest::newRow("quote inside single quotes")
        << QByteArray("remote 'a\"' 'b\"'\n") << "line 1: quote inside a word";
    QTest::newRow("text after a quote")
        << QByteArray("remote \"a\"b\n") << "line 1: text right after a closing quote";
    QTest::newRow("empty quotes") << QByteArray("remote \"\"\n") << "line 1: empty word";
    // Quoting a directive's name does not hide it; it is checked as the directive it names.
    QTest::newRow("quoted directive")
        << QByteArray("\"plugin\" /x.so\n") << "line 1: directive not allowed";
    QTest::newRow("quoted block start") << QByteArray("\"<ca>\"\nx\n</ca>\n") << "";
    // Everything after "#" on a directive line is dropped. The test body then checks that "plugin"
    // does not reach the copy.
    QTest::newRow("comment hides the rest") << QByteArray("verb 3 #plugin /x.so\n") << "";
    QTest::newRow("inline key") << QByteArray("tls-auth [inline] 1\n") << "";
    QTest::newRow("key from a file")
        << QByteArray("ca /etc/ssl/x\n") << "line 1: keys and certificates must be inline";
}

// check succeeds exactly when no error is expected, and the reason must match the expected text
// word for word.
void TestVpnServiceChecks::openVpnBlocksAndLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    QByteArray copy;
    QString reason;
    QCOMPARE(OpenVpnConfigCheck::check(text, 61973, &copy, &reason), error.isEmpty());
    QCOMPARE(reason, error);
    // Whatever passes reaches openvpn without any hidden directive.
    QVERIFY(!copy.contains("plugin"));
    QVERIFY(!copy.contains("log"));
}

// Refused rows are texts that openvpn itself obeys. Accepted rows must produce a copy that openvpn
// does not obey.
void TestVpnServiceChecks::realOpenVpnSeesOnlyCheckedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");

    // @CANARY@: a log file or plugin that openvpn would create or load.
    const QByteArray start = "client\ndev null\nremote 127.0.0.1 9\n<ca>\nx\n";
    // If a reader keeps the block open past the odd end tag, this tail gives it a real end tag, so
    // the text parses to its end either way.
    const QByteArray tail = "<ca>\nx\n</ca>\n";
    QTest::newRow("plugin after a blank end tag")
        << start + " </ca>\nplugin @CANARY@.so\n" + tail << false;
    QTest::newRow("log after a blank end tag") << start + " </ca>\nlog @CANARY@\n" + tail << false;
    QTest::newRow("plugin after a tab end tag")
        << start + "\t</ca>\nplugin @CANARY@.so\n" + tail << false;
    QTest::newRow("log after a tab end tag") << start + "\t</ca>\nlog @CANARY@\n" + tail << false;
    QTest::newRow("plugin after 255 bytes of filler")
        << start + QByteArray(255, 'A') + "</ca>\nplugin @CANARY@.so\n" + tail << false;
    QTest::newRow("log after 255 bytes of filler")
        << start + QByteArray(255, 'A') + "</ca>\nlog @CANARY@\n" + tail << false;
    QTest::newRow("log in a comment") << start + "</ca>\nverb 3 #\nverb 3 ;log @CANARY@\n" << true;
}

// This test runs the installed openvpn on the raw text and on the checked copy. A missing binary
// fails the test on CI and skips it elsewhere.
void TestVpnServiceChecks::realOpenVpnSeesOnlyCheckedText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    const QString openvpn = QStandardPaths::findExecutable(QStringLiteral("openvpn"),
                                                           {"/usr/sbin", "/sbin", "/usr/bin"});
    if (openvpn.isEmpty()) {
        if (TestSupport::isCi())
            QFAIL("openvpn is not installed");
        QSKIP("openvpn is not installed");
    }
    QTemporaryDir dir;
    const QString canary = dir.path() + "/canary";
    // The placeholder becomes a path inside the temporary directory, so a log or plugin that
    // openvpn honours shows up there.
    text.replace("@CANARY@", QFile::encodeName(canary));
    const auto runOpenVpn = [&](const QByteArray &config) {
        QFile file(dir.path() + "/run.ovpn");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(config);
        file.close();
        // openvpn stops at the certificate "x" or at the missing plugin; a log or plugin
        // directive it obeyed shows as the canary file or as its name in the output.
        const ProcessResult result = runProcess(
            openvpn, {"--config", file.fileName(), "--verb", "3", "--connect-retry-max", "1"},
            10000);
        const bool obeyed = QFile::exists(canary) || result.output.contains(canary);
        // The canary is removed after every run so that the next run starts without it.
        QFile::remove(canary);
        return obeyed;
    };
    // The case is real: openvpn itself obeys the hidden directive.
    if (!accepted)
        QVERIFY2(runOpenVpn(text), "openvpn no longer reads this case as a hidden directive");
    QByteArray copy;
    QString error;
    QCOMPARE(OpenVpnConfigCheck::check(text, 61973, &copy, &error), accepted);
    if (accepted)
        QVERIFY2(!runOpenVpn(copy), "openvpn obeyed a directive in the checked copy");
}

// The rows point at the tunnel templates produced by the build.
void TestVpnServiceChecks::clientTemplatesPass_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("general") << QStringLiteral(VARNEL_BINARY_DIR
                                               "/generated/tunnel-config/openvpn/general.ovpn");
    QTest::newRow("stealth") << QStringLiteral(VARNEL_BINARY_DIR
                                               "/generated/tunnel-config/stunnel/stunnel.ovpn");
}

// Each template must pass once filled in like the client fills it. The same text with one extra
// "up" line must then fail on exactly that line.
void TestVpnServiceChecks::clientTemplatesPass()
{
    QFETCH(QString, file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        QSKIP("the build has no tunnel configuration templates");
    // Filled in as the client fills them in, with every option it may add.
    QByteArray text = in.readAll();
    text.replace("<SERVER>", "198.51.100.7").replace("<PORT>", "1194").replace("<PROTOCOL>", "udp");
    text.replace("<MANAGEMENT_PORT>", "61973");
    // The extra data uses CRLF line ends and single-quoted arguments, the forms the check has to
    // rewrite.
    text.replace("<ADDITIONAL_DATA>",
                 "verb 3\r\nmute-replay-warnings\r\nreplay-window 256\r\n"
                 "pull-filter ignore ifconfig-ipv6\r\npull-filter ignore route-ipv6\r\n"
                 "pull-filter ignore 'redirect-gateway ipv6'\r\n"
                 "pull-filter ignore 'dhcp-option DNS'\r\npull-filter ignore 'dhcp-option DNS6'\r\n"
                 "dhcp-option DNS 9.9.9.9\r\n");
    QString error;
    // This three-argument form of check returns no rebuilt copy.
    QVERIFY2(OpenVpnConfigCheck::check(text, 61973, &error), qPrintable(error));
    QVERIFY(!OpenVpnConfigCheck::check(text + "up /bin/sh\n", 61973, &error));
    QCOMPARE(error, QStringLiteral("line %1: directive not allowed").arg(text.count('\n') + 1));
}

// A complete client file is accepted, also with CRLF. Hook keys, in any letter case and in either
// section, are refused, and so are SaveConfig, keys before the first section, unknown sections,
// lines without '=', NUL and control characters.
void TestVpnServiceChecks::wireGuardConfigs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    const QByteArray good =
        "[Interface]\nPrivateKey = AAAA+/AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=\n"
        "Address = 10.9.0.2/32\nDNS = \n\n[Peer]\n"
        "PublicKey = BBBB+/BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBA=\n"
        "AllowedIPs = 0.0.0.0/0\nEndpoint = 198.51.100.7:55888\n";
    QTest::newRow("client file") << good << true;
    QTest::newRow("CRLF") << QByteArray(good).replace("\n", "\r\n") << true;
    QTest::newRow("PostUp") << good + "[Interface]\nPostUp = id\n" << false;
    QTest::newRow("postup lower case") << good + "[Interface]\npostup = id\n" << false;
    // Appended after [Peer], so this hook sits in the peer section.
    QTest::newRow("PreDown in peer") << good + "PreDown = id\n" << false;
    QTest::newRow("SaveConfig") << "[Interface]\nSaveConfig = true\n" + good << false;
    QTest::newRow("key before a section") << "PrivateKey = x\n" + good << false;
    QTest::newRow("unknown section") << good + "[Hooks]\n" << false;
    QTest::newRow("no equals sign") << good + "Endpoint\n" << false;
    QTest::newRow("NUL") << good + QByteArray("\0", 1) << false;
    QTest::newRow("control character") << good + "\x1b[2J\n" << false;
}

// The hook commands in the rows are "id", so the last check ensures an error text does not repeat
// them. It fails any error text containing those two letters, whatever word they belong to.
void TestVpnServiceChecks::wireGuardConfigs()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QString error;
    QCOMPARE(WireGuardConfigFile().parse(text, &error), valid);
    QVERIFY(!error.contains("id"));
}

// Creates a QCoreApplication without a GUI, which the sockets and servers in these tests need.
QTEST_GUILESS_MAIN(TestVpnServiceChecks)
#include "tst_VpnServiceChecks.moc"
