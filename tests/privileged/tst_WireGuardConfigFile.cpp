// The WireGuard configuration grammar shared by the service's check and wireguard-service:
// what the client writes is accepted, everything else (commands, unknown keys, other
// spellings, broken values, links) is refused.
#include "common/ResolverSwitch.h"
#include "common/WireGuardConfigFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray privateKey = "yAup8SN+mJEFao15oed8vzBId+xv2aVTQvLJtJ7mBbs=";
const QByteArray publicKey = "xTIBA5rboUvnH4htodjb6e697QjLERt1NAB4mZqp8Dg=";

// Builds the text the client writes, with one Interface and one Peer section; the DNS value is
// spliced in verbatim, so passing an empty string leaves a "DNS = " line with nothing after the
// equals sign.
QByteArray clientText(const QByteArray &dns = "10.78.0.53")
{
    return "[Interface]\nPrivateKey = " + privateKey + "\nAddress = 10.10.0.2/32\nDNS = " + dns +
           "\n\n[Peer]\nPublicKey = " + publicKey +
           "\nAllowedIPs = 0.0.0.0/0\nEndpoint = 10.77.0.1:55888\n\n";
}
} // namespace

// Each slot ending in _data fills a table that QtTest runs the slot of the same name against, once
// per row.
class TestWireGuardConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void acceptsWhatTheClientWrites_data();
    void acceptsWhatTheClientWrites();
    void refusesHostileText_data();
    void refusesHostileText();
    void setconfTextHasNoAddressOrDns();
    void loadRefusesLinksAndLargeFiles();
    void resolverIsRestored();
};

void TestWireGuardConfigFile::acceptsWhatTheClientWrites_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("dns");
    QTest::newRow("one dns") << clientText() << QStringList{QStringLiteral("10.78.0.53")};
    QTest::newRow("two dns") << clientText("1.1.1.1,8.8.8.8")
                             << QStringList{QStringLiteral("1.1.1.1"), QStringLiteral("8.8.8.8")};
    // The DNS line is present but empty, and the parser must accept it as no servers rather than
    // refuse it.
    QTest::newRow("empty dns") << clientText("") << QStringList();
    // A space after the comma is allowed, IPv6 and IPv4 may be mixed, and the list keeps the order
    // in which the servers are written.
    QTest::newRow("IPv6 dns") << clientText("fd00::53, 10.78.0.53")
                              << QStringList{QStringLiteral("fd00::53"),
                                             QStringLiteral("10.78.0.53")};
    // Every line ending becomes CRLF, but the prepended comment line keeps a bare newline, so this
    // row also feeds the parser mixed line endings.
    QByteArray crlf = clientText();
    crlf.replace("\n", "\r\n");
    QTest::newRow("crlf and comments") << QByteArray("# written by the client\n" + crlf)
                                       << QStringList{QStringLiteral("10.78.0.53")};
}

// A single parse must fill every getter, and the Endpoint value comes back split into host and
// numeric port.
void TestWireGuardConfigFile::acceptsWhatTheClientWrites()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, dns);
    WireGuardConfigFile config;
    QString error;
    // QVERIFY2 prints the parser's own error text when an accepted row is refused.
    QVERIFY2(config.parse(text, &error), qPrintable(error));
    QCOMPARE(config.privateKey(), privateKey);
    QCOMPARE(config.address(), QStringLiteral("10.10.0.2/32"));
    QCOMPARE(config.dnsServers(), dns);
    QCOMPARE(config.publicKey(), QString::fromLatin1(publicKey));
    QCOMPARE(config.allowedIps(), QStringList{QStringLiteral("0.0.0.0/0")});
    QCOMPARE(config.endpointHost(), QStringLiteral("10.77.0.1"));
    QCOMPARE(config.endpointPort(), quint16(55888));
}

// Apart from the last two rows, each row is the accepted client text with one change, so a refusal
// can only come from that change.
void TestWireGuardConfigFile::refusesHostileText_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = clientText();
    // replace works in place, so the copy leaves good unchanged for the rows that follow.
    auto with = [&good](const QByteArray &from, const QByteArray &to) {
        return QByteArray(good).replace(from, to);
    };
    QTest::newRow("PostUp") << with("DNS =", "PostUp = touch /tmp/owned\nDNS =");
    QTest::newRow("PreDown") << QByteArray(good + "PreDown = rm -rf /\n");
    QTest::newRow("Table") << with("DNS =", "Table = off\nDNS =");
    QTest::newRow("unknown section") << QByteArray(good + "[Extra]\n");
    QTest::newRow("second peer") << QByteArray(good + "[Peer]\nPublicKey = " + publicKey + "\n");
    // Keeps only the Interface section, cutting the text just before the Peer header.
    QTest::newRow("no peer") << good.left(good.indexOf("[Peer]"));
    // A key set before any section header is refused even though the valid text follows it.
    QTest::newRow("key outside section") << QByteArray("PrivateKey = " + privateKey + "\n" + good);
    QTest::newRow("duplicate key")
        << with("Address = 10.10.0.2/32", "Address = 10.10.0.2/32\nAddress = 10.10.0.3/32");
    QTest::newRow("short key") << with(privateKey, "abc=");
    // 31 bytes encode to 44 base64 characters ending in two padding signs; "AA=" is appended after
    // them, so the value does not decode to a single 32-byte key.
    QTest::newRow("key of 31 bytes") << with(privateKey, QByteArray(31, 'k').toBase64() + "AA=");
    QTest::newRow("address without prefix") << with("10.10.0.2/32", "10.10.0.2");
    QTest::newRow("address with option") << with("10.10.0.2/32", "10.10.0.2/32 dev lo");
    QTest::newRow("prefix too long") << with("10.10.0.2/32", "10.10.0.2/33");
    QTest::newRow("dns name") << with("DNS = 10.78.0.53", "DNS = resolver.example");
    QTest::newRow("dns shell") << with("DNS = 10.78.0.53", "DNS = $(reboot)");
    QTest::newRow("allowed junk") << with("0.0.0.0/0", "0.0.0.0/0; reboot");
    QTest::newRow("endpoint option") << with("10.77.0.1:55888", "-x:55888");
    QTest::newRow("endpoint no port") << with("10.77.0.1:55888", "10.77.0.1");
    QTest::newRow("endpoint port 0") << with("10.77.0.1:55888", "10.77.0.1:0");
    QTest::newRow("endpoint port big") << with("10.77.0.1:55888", "10.77.0.1:70000");
    // The explicit length keeps the NUL byte; without it the constructor would stop at the NUL and
    // build only "D".
    QTest::newRow("zero byte") << with("DNS", QByteArray("D\0NS", 4));
    // A key and value with no equals sign between them are refused.
    QTest::newRow("not key value") << with("DNS = 10.78.0.53", "DNS 10.78.0.53");
    // Only the six keys the client writes, spelled as it writes them.
    QTest::newRow("key in lower case") << with("PrivateKey", "privatekey");
    QTest::newRow("section in lower case") << with("[Peer]", "[peer]");
    QTest::newRow("MTU") << with("DNS =", "MTU = 1280\nDNS =");
    QTest::newRow("ListenPort") << with("DNS =", "ListenPort = 51820\nDNS =");
    QTest::newRow("PresharedKey") << QByteArray(good + "PresharedKey = " + publicKey + "\n");
    QTest::newRow("PersistentKeepalive") << QByteArray(good + "PersistentKeepalive = 1\n");
    QTest::newRow("SaveConfig") << with("DNS =", "SaveConfig = true\nDNS =");
    QTest::newRow("key in wrong section") << with("DNS = 10.78.0.53", "PublicKey = " + publicKey);
    // An ESC control byte placed before the key must be refused, not skipped.
    QTest::newRow("escape sequence") << with("DNS =", "\x1b[2JDNS =");
    // A lone carriage return inside a line is not treated as a line break, so the PostUp after it
    // can never be read as a line of its own.
    QTest::newRow("carriage return inside")
        << with("DNS = 10.78.0.53", "DNS = 10.78.0.53\rPostUp = id");
    // Together with the next rows, this shows the address must be a full dotted IPv4 address with
    // a prefix and no leading zeros, and that IPv6 is refused there.
    QTest::newRow("address short form") << with("10.10.0.2/32", "10.2/32");
    QTest::newRow("address leading zero") << with("10.10.0.2/32", "010.10.0.2/32");
    QTest::newRow("address IPv6") << with("10.10.0.2/32", "fd00::2/128");
    QTest::newRow("dns any address") << with("DNS = 10.78.0.53", "DNS = 0.0.0.0");
    QTest::newRow("dns scoped") << with("DNS = 10.78.0.53", "DNS = fe80::1%eth0");
    QTest::newRow("allowed scoped") << with("0.0.0.0/0", "fe80::%lo/64");
    // An IPv6 endpoint has to be bracketed, because otherwise the last colon cannot be told apart
    // from the port separator.
    QTest::newRow("endpoint IPv6 without brackets") << with("10.77.0.1:55888", "fd00::1:55888");
    QTest::newRow("endpoint port leading zero") << with("10.77.0.1:55888", "10.77.0.1:055888");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe[Interface]\n");
}

// Besides being refused, every row must produce an error message, and that message may not echo
// the private key or the command text from the PostUp and PreDown rows.
void TestWireGuardConfigFile::refusesHostileText()
{
    QFETCH(QByteArray, text);
    WireGuardConfigFile config;
    QString error;
    QVERIFY(!config.parse(text, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.contains(QString::fromLatin1(privateKey)));
    QVERIFY2(!error.contains(QStringLiteral("touch")) && !error.contains(QStringLiteral("rm ")),
             qPrintable(error));
}

// wgSetconfText keeps the key and peer lines but drops Address and DNS, and it uses the host
// passed to it with the parsed port.
void TestWireGuardConfigFile::setconfTextHasNoAddressOrDns()
{
    WireGuardConfigFile config;
    QString error;
    QVERIFY(config.parse(clientText(), &error));
    const QByteArray text = config.wgSetconfText(QStringLiteral("10.77.0.1"));
    QVERIFY(text.contains("PrivateKey = " + privateKey));
    QVERIFY(text.contains("Endpoint = 10.77.0.1:55888"));
    QVERIFY(!text.contains("Address"));
    QVERIFY(!text.contains("DNS"));
    // An IPv6 host passed in comes back in brackets before the port.
    QVERIFY(config.wgSetconfText(QStringLiteral("fd00::1")).contains("Endpoint = [fd00::1]:55888"));
}

// load must accept only an absolute path to an existing regular file within maxFileSize; a symlink
// to a valid file is refused too.
void TestWireGuardConfigFile::loadRefusesLinksAndLargeFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("wg.conf"));
    QFile file(real);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(clientText());
    file.close();

    WireGuardConfigFile config;
    QString error;
    QVERIFY2(config.load(real, &error), qPrintable(error));

    const QString link = dir.filePath(QStringLiteral("link.conf"));
    // On Unix QFile::link makes a symbolic link, so the text it points to is the same text load
    // has just accepted from the real file.
    QVERIFY(QFile::link(real, link));
    QVERIFY(!config.load(link, &error));
    QVERIFY(!config.load(dir.path(), &error)); // a folder
    QVERIFY(!config.load(dir.filePath(QStringLiteral("missing.conf")), &error));
    QVERIFY(!config.load(QStringLiteral("wg.conf"), &error)); // not an absolute path

    const QString large = dir.filePath(QStringLiteral("large.conf"));
    QFile big(large);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // The appended hashes form one comment line and would still parse, so the refusal can only
    // come from the file being larger than maxFileSize.
    big.write(clientText() + QByteArray(WireGuardConfigFile::maxFileSize, '#'));
    big.close();
    QVERIFY(!config.load(large, &error));
}

// ResolverSwitch is given a state file and the resolver file to change; the test checks both that
// it overwrites the file and that it puts back the original bytes.
void TestWireGuardConfigFile::resolverIsRestored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("resolv.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("nameserver 192.0.2.1\noptions edns0\n");
    file.close();

    ResolverSwitch resolver(dir.filePath(QStringLiteral("dns.dat")), path);
    QString error;
    // An empty server list succeeds without writing the resolver file or saving any state.
    QVERIFY(resolver.switchToServers({}, &error)); // no DNS: untouched
    QVERIFY(!resolver.hasSavedState());
    QVERIFY2(resolver.switchToServers({QHostAddress(QStringLiteral("10.78.0.53")),
                                       QHostAddress(QStringLiteral("fd00::53"))},
                                      &error),
             qPrintable(error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray during = file.readAll();
    file.close();
    // The servers are written as nameserver lines in the order given, and the original nameserver
    // is gone rather than kept.
    QVERIFY(during.contains("nameserver 10.78.0.53\nnameserver fd00::53\n"));
    QVERIFY(!during.contains("192.0.2.1"));
    QVERIFY(resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error));
    // A second restore must also succeed, so calling it again after the state has been put back is
    // not an error.
    QVERIFY(resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The restore is byte-for-byte, including the options line the switch had removed.
    QCOMPARE(file.readAll(), QByteArray("nameserver 192.0.2.1\noptions edns0\n"));
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestWireGuardConfigFile)
#include "tst_WireGuardConfigFile.moc"
