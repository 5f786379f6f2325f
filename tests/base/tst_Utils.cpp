/*
 * Unit tests for the shared helpers: the text, URL and path functions of Utils, JSON parsing and
 * writing, saving files and copying them into temporary files, reading shell command output,
 * finding a process by its command line, the fixed log and data paths of AppPaths, and a few Linux
 * system queries. The *_data slots feed table rows that the slot of the same name reads with
 * QFETCH. Several tests use the real system: they run shell commands, start bash child processes,
 * write into temporary folders and read the loopback interface, so they expect a Linux host with
 * sh, bash and an interface named lo.
 */
#include "base/AppPaths.h"
#include "base/LinuxSystemUtils.h"
#include "base/SystemUtils.h"
#include "base/Utils.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    // These calls are pure text functions, so each one is checked directly against a literal.
    void textHelpers()
    {
        QCOMPARE(Utils::strSep, QStringLiteral(","));
        QCOMPARE(Utils::boolString(true), QStringLiteral("true"));
        QCOMPARE(Utils::boolString(false), QStringLiteral("false"));
        QCOMPARE(Utils::quotedString(QStringLiteral("a b")), QStringLiteral("\"a b\""));
        QCOMPARE(Utils::retranslateUiKeyWord(), QStringLiteral("retranslateUi"));
        // joinStringList drops items that are empty or made only of blanks, but it keeps the
        // blanks around other items: " a " stays as it is.
        QCOMPARE(Utils::joinStringList({"a", "  ", "", "b"}, ","), QStringLiteral("a,b"));
        QCOMPARE(Utils::joinStringList({" a ", "b"}, ";"), QStringLiteral(" a ;b"));
        // Only file URLs turn into a local path, with their escapes decoded. Other schemes and
        // plain paths give an empty string.
        QCOMPARE(Utils::urlToLocalFile(QStringLiteral("file:///tmp/x y.conf")),
                 QStringLiteral("/tmp/x y.conf"));
        QCOMPARE(Utils::urlToLocalFile(QStringLiteral("https://example.org/x")), QString());
        QCOMPARE(Utils::urlToLocalFile(QStringLiteral("/plain/path")), QString());
    }

    // Each blank-separated word keeps only the part after its last '/', and all double quotes are
    // removed.
    void replacePathsWithFileNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // The blank inside the quoted path splits it. Its first piece keeps its last folder name,
        // and its second piece, like the program path, keeps only the file name.
        QTest::newRow("program and quoted path with a blank")
            << "/opt/Varnel VPN/openvpn/openvpn --config \"/var/log/Varnel VPN/config/a.ovpn\""
            << "Varnel openvpn --config Varnel a.ovpn";
        QTest::newRow("plain words") << "stop: openvpn"
                                     << "stop: openvpn";
        QTest::newRow("quotes removed") << "\"/usr/bin/dns\" \"vpn\""
                                        << "dns vpn";
        // A word ending in '/' has an empty last part, so it disappears; only " c" with its
        // leading blank remains.
        QTest::newRow("trailing slash") << "/a/b/ c"
                                        << " c";
        QTest::newRow("empty") << ""
                               << "";
    }

    void replacePathsWithFileNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Utils::replacePathsWithFileNames(text), expected);
    }

    void replacePathsSplitsQuotedPaths()
    {
        // The blank inside the quoted path is a separator too: the path falls into two pieces.
        QCOMPARE(Utils::replacePathsWithFileNames(
                     QStringLiteral("/usr/sbin/openvpn \"/var/log/Varnel VPN/config/a.ovpn\"")),
                 QStringLiteral("openvpn Varnel a.ovpn"));
    }

    void platformExecutable_data()
    {
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QString>("expected");

        // The roots are taken in list order, and each one strips its prefix from the result of the
        // one before; the root "/" never strips anything. For example, "/mnt/a/mnt/b/app" loses
        // "/mnt/a" to give "/mnt/b/app", then loses "/mnt/b" to give "/app", and the name appended
        // makes "/app/openvpn".
        QTest::newRow("under /opt")
            << "/opt/Varnel VPN" << QStringList{"/"} << "/opt/Varnel VPN/openvpn";
        QTest::newRow("root volume never matches")
            << "/usr/lib/varnel" << QStringList{"/"} << "/usr/lib/varnel/openvpn";
        QTest::newRow("mounted volume prefix replaced")
            << "/media/usb/apps/varnel" << QStringList{"/", "/media/usb"} << "/apps/varnel/openvpn";
        QTest::newRow("replacements carry over")
            << "/mnt/a/mnt/b/app" << QStringList{"/mnt/a", "/mnt/b"} << "/app/openvpn";
    }

    void platformExecutable()
    {
        QFETCH(QString, applicationDir);
        QFETCH(QStringList, roots);
        QFETCH(QString, expected);
        QCOMPARE(Utils::platformExecutable(QStringLiteral("openvpn"), applicationDir, roots),
                 expected);
        // The overload that takes false returns the bare program name unchanged.
        QCOMPARE(Utils::platformExecutable(QStringLiteral("openvpn"), false),
                 QStringLiteral("openvpn"));
    }

    void json_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("valid");

        QTest::newRow("object") << QByteArray("{\"a\":1}") << true;
        QTest::newRow("array") << QByteArray("[1,2]") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << QByteArray("{\"a\":") << false;
        // The explicit length 7 keeps the NUL byte and the closing brace in the array; without it,
        // the literal would end at the NUL.
        QTest::newRow("nul byte") << QByteArray("{\"a\":\0}", 7) << false;
        QTest::newRow("not json") << QByteArray("<html></html>") << false;
        // The explicit length is needed here for the same reason, because of the 0x00 byte.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << false;
    }

    void json()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, valid);
        // Every invalid input must log at least one critical message that starts with the given
        // prefix "Account: ".
        if (!valid)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Account: ")));
        // Invalid input that is not empty must log a second critical message as well. An unmatched
        // ignoreMessage makes the test fail, so these registrations also check that the messages
        // come.
        if (!valid && !data.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Account: ")));
        const QJsonDocument document =
            Utils::rawDataToJsonDocument(data, QStringLiteral("Account"));
        // The result is judged only by whether the returned document is null.
        QCOMPARE(!document.isNull(), valid);
    }

    void createJsonDocData()
    {
        // When a key appears twice, the later value wins ("v"). The keys come out sorted in
        // compact form, and the quote inside the password is escaped.
        QCOMPARE(
            Utils::createJsonDocData({{"username", "u"}, {"password", "p\"w"}, {"username", "v"}}),
            QByteArray("{\"password\":\"p\\\"w\",\"username\":\"v\"}"));
        QCOMPARE(Utils::createJsonDocData({}), QByteArray("{}"));
    }

    void files()
    {
        QTemporaryDir temp;
        const QString nested = temp.filePath(QStringLiteral("a/b/c"));
        // makeDirPath creates all the missing parent folders, and it succeeds again when the
        // folder already exists.
        QVERIFY(Utils::makeDirPath(nested));
        QVERIFY(Utils::makeDirPath(nested));
        // Creating a folder under /proc must fail.
        QVERIFY(!Utils::makeDirPath(QStringLiteral("/proc/varnel-no-such/x")));

        const QString file = temp.filePath(QStringLiteral("a/saved.txt"));
        QVERIFY(Utils::save(file, QStringLiteral("first line\nsecond")));
        // The second save replaces the whole content, so nothing of the longer first text is left
        // after "short".
        QVERIFY(Utils::save(file, QStringLiteral("short")));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("short"));
        // save does not create a missing parent folder; it reports failure instead.
        QVERIFY(!Utils::save(temp.filePath(QStringLiteral("missing/x.txt")), QStringLiteral("x")));

        // createTempFile copies the file's contents into a new QTemporaryFile. The QScopedPointer
        // owns it, and seek(0) makes the read start at the beginning whatever position the copy
        // was left at.
        QScopedPointer<QTemporaryFile> copy(Utils::createTempFile(file));
        QVERIFY(copy);
        QVERIFY(copy->open());
        QVERIFY(copy->seek(0));
        QCOMPARE(copy->readAll(), QByteArray("short"));
        const QString copyPath = copy->fileName();
        QVERIFY(QFile::exists(copyPath));
        // Destroying the QTemporaryFile removes its file from disk, as the following check shows.
        copy.reset();
        QVERIFY(!QFile::exists(copyPath));

        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression(QStringLiteral("Cannot read local temporary file")));
        // A source file that does not exist gives a null pointer, after the critical message
        // registered above.
        QVERIFY(!Utils::createTempFile(temp.filePath(QStringLiteral("nothing-here"))));
    }

    void processOutput()
    {
        // With true, the output is trimmed and its inner whitespace collapsed, so "  a \n  b  "
        // becomes "a b". With false, the text stays as printed.
        QCOMPARE(Utils::processOutput(QStringLiteral("printf '  a \\n  b  '"), true),
                 QStringLiteral("a b"));
        QCOMPARE(Utils::processOutput(QStringLiteral("printf 'x\\n'"), false),
                 QStringLiteral("x\n"));
        // The output ends at the first NUL byte, so "ab\0cd" comes back as "ab".
        QCOMPARE(Utils::processOutput(QStringLiteral("printf 'ab\\0cd'"), false),
                 QStringLiteral("ab"));
        // Text written to standard error is not part of the result.
        QCOMPARE(Utils::processOutput(QStringLiteral("echo err >&2"), true), QString());
    }

    void processIsRunning()
    {
        // The marker is made unique per test run with the process ID, so no other process on the
        // host matches it.
        const QString marker =
            QStringLiteral("/tmp/varnel-utils-test-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(!Utils::processIsRunning(marker));

        // The parent is the test object, so the QProcess objects are deleted along with it.
        auto start = [this, &marker]() {
            auto *process = new QProcess(this);
            // bash's exec -a sets the marker as the process name of sleep, so the lookup can find
            // it by command line.
            process->start(
                QStringLiteral("bash"),
                {QStringLiteral("-c"), QStringLiteral("exec -a %1 sleep 30").arg(marker)});
            return process;
        };
        QProcess *first = start();
        QVERIFY(first->waitForStarted());
        // QTRY retries because a process that has just started may not be visible to the lookup
        // yet.
        QTRY_VERIFY(Utils::processIsRunning(marker));
        QProcess *second = start();
        QVERIFY(second->waitForStarted());
        QTRY_VERIFY(!Utils::processIsRunning(marker)); // two matches are not one answer
        // Both sleeps are killed and waited for, so neither outlives the test by its 30 seconds.
        for (QProcess *process : {first, second}) {
            process->kill();
            process->waitForFinished();
        }
    }

    // Only exactly one positive ID counts as running. Several lines, no output, zero, a negative
    // number or error text all give false.
    void singleProcessId_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("running");

        QTest::newRow("one pid") << QByteArray("1234\n") << true;
        QTest::newRow("two pids") << QByteArray("1234\n5678\n") << false;
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("zero") << QByteArray("0\n") << false;
        QTest::newRow("error text") << QByteArray("pgrep: bad option") << false;
        QTest::newRow("negative") << QByteArray("-5") << false;
    }

    void singleProcessId()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, running);
        QCOMPARE(Utils::isSingleProcessId(output), running);
    }

    // The property is given by its integer value. Values 8 to 10 have no path, and 11, which is
    // out of range, gives the text "Unknown property".
    void appPaths_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("expected");

        const QString data = QStringLiteral("/var/log/Varnel VPN");
        QTest::newRow("Dns") << 0 << data + "/dns.log";
        QTest::newRow("VpnService") << 2 << data + "/vpn-service.log";
        QTest::newRow("NetworkTool") << 3 << data + "/network-tool.log";
        QTest::newRow("OpenVpnService") << 4 << data + "/openvpn-service.log";
        QTest::newRow("PostInstall") << 5 << QDir::tempPath() + "/vpnclient_post_install.log";
        QTest::newRow("PostUninstall") << 6 << QDir::tempPath() + "/vpnclient_post_uninstall.log";
        QTest::newRow("WireGuardService") << 7 << data + "/wireguard-service.log";
        QTest::newRow("8") << 8 << QString();
        QTest::newRow("9") << 9 << QString();
        QTest::newRow("10") << 10 << QString();
        QTest::newRow("11") << 11 << "Unknown property";
    }

    void appPaths()
    {
        QFETCH(int, property);
        QFETCH(QString, expected);
        QCOMPARE(AppPaths::logPropertyDataPath(property), expected);
    }

    void appPathFolders()
    {
        QCOMPARE(AppPaths::programDataPath(), QStringLiteral("/var/log/Varnel VPN"));
        QCOMPARE(AppPaths::logDataPath(), AppPaths::programDataPath());
        QCOMPARE(AppPaths::dnsDataFileNamePath(), QStringLiteral("/var/log/Varnel VPN/dns.dat"));
        QCOMPARE(AppPaths::configDirInProgramDataPath(),
                 QStringLiteral("/var/log/Varnel VPN/config"));
        QCOMPARE(AppPaths::logBaseNameDataPath(QStringLiteral("x")),
                 QStringLiteral("/var/log/Varnel VPN/x.log"));
        // The installation log lives next to the executable rather than in the data folder.
        QCOMPARE(AppPaths::logPropertyDataPath(AppPaths::Installation),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/InstallationLog.txt"));
    }

    void systemQueries()
    {
        // These checks need 'sh' on the search path and a loopback interface 'lo' holding
        // 127.0.0.1.
        QVERIFY(!LinuxSystemUtils::uname().isEmpty());
        QVERIFY(LinuxSystemUtils::executableExists(QStringLiteral("sh")));
        QVERIFY(!LinuxSystemUtils::executableExists(QStringLiteral("varnel-no-such-program")));
        QVERIFY(
            !LinuxSystemUtils::systemServiceIsRunning(QStringLiteral("varnel-no-such.service")));

        QCOMPARE(SystemUtils::ipAddressByInterface("lo"), std::string("127.0.0.1"));
        QCOMPARE(SystemUtils::ipAddressByInterface("varnel-none0"), std::string());
        // An empty interface name returns text rather than one address. The check only requires
        // that this text has no "Interface: lo " entry.
        const std::string listing = SystemUtils::ipAddressByInterface(std::string());
        QVERIFY(listing.find("Interface: lo ") == std::string::npos);
        // The test host must have no VPN connection of its own.
        QVERIFY(!SystemUtils::vpnConnectionAlreadyExists());
    }
};

// QTEST_GUILESS_MAIN uses a core application, whose event loop the QProcess starts and the QTRY
// waits need.
QTEST_GUILESS_MAIN(TestUtils)
#include "tst_Utils.moc"
