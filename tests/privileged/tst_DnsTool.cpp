// The dns tool against a real resolver configuration: every case runs in a private mount
// and network namespace, with /etc overlaid and /var/log replaced, so the machine's own
// resolv.conf and data folder are never touched.
#include "ProcessRunner.h"
#include "ResolverStateSamples.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The tool's saved state. It lives under /var/log, which init swaps for an empty folder inside the
// namespace, so each case starts without a state file.
const QString kDataFile = QStringLiteral("/var/log/Varnel VPN/dns.dat");
// The path as the namespace sees it; the test reads the file through hostPath.
const QString kResolvConf = QStringLiteral("/etc/resolv.conf");
// The user's own configuration, which every layout installs and every restore must bring back.
const QString kUserContent = QStringLiteral("nameserver 192.0.2.53\nsearch lan\n");
} // namespace

// Each case runs in fresh mount and network namespaces held open by a sleeping process. The tool
// and the shell lines join them through nsenter, and the test reads files from outside through
// that process's root.
class tst_DnsTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void switchAndRestore_data();
    void switchAndRestore();
    void crashAfterSavingRestores();
    void noServersLeavesResolutionAlone();
    void hostileArguments_data();
    void hostileArguments();
    void damagedDataFile_data();
    void damagedDataFile();
    void systemdResolved();

private:
    ProcessResult inNamespace(const QStringList &command);
    ProcessResult shell(const QString &line);
    ProcessResult tool(const QStringList &args);
    QString hostPath(const QString &path) const;
    QString describeResolvConf() const;
    QByteArray readFile(const QString &path) const;
    void setLayout(const QString &layout);

    // Absolute path of the built dns program.
    QString m_tool;
    // Created in init and deleted in cleanup. Inside the namespace, a tmpfs is mounted over this
    // folder.
    QTemporaryDir *m_dir = nullptr;
    // The process that holds the namespaces open. Its pid is the target of nsenter and of the
    // /proc root paths.
    QProcess *m_holder = nullptr;
    qint64 m_pid = 0;
};

void tst_DnsTool::initTestCase()
{
    // Creating namespaces and mounts, and adding links, all need root.
    VARNEL_REQUIRE_ROOT();
    m_tool = QStringLiteral(VARNEL_BINARY_DIR "/app/dns");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), qPrintable(m_tool));
}

void tst_DnsTool::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_holder = new QProcess;
    // unshare runs bash in new mount and network namespaces. Private propagation keeps mounts made
    // there from reaching the host. exec keeps the same pid, so the QProcess pid stays a process
    // inside both namespaces while sleep runs.
    m_holder->start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("-n"), QStringLiteral("--propagation"),
                     QStringLiteral("private"), QStringLiteral("bash"), QStringLiteral("-c"),
                     QStringLiteral("echo ready; exec sleep 600")});
    QVERIFY(m_holder->waitForStarted(10000));
    // Waits for ready, which bash prints only after unshare has switched namespaces. Without this
    // wait, nsenter could join the host's namespaces instead.
    QTRY_VERIFY(m_holder->canReadLine() || m_holder->waitForReadyRead(100));
    QCOMPARE(m_holder->readLine().trimmed(), QByteArray("ready"));
    m_pid = m_holder->processId();

    const ProcessResult setup =
        shell(QStringLiteral("set -e\n"
                             "T='%1'\n"
                             "mount -t tmpfs tmpfs \"$T\"\n"
                             "mkdir -p \"$T/up\" \"$T/work\" \"$T/log\" \"$T/managed\"\n"
                             "mount -t overlay overlay -o lowerdir=/etc,upperdir=\"$T/up\","
                             "workdir=\"$T/work\" /etc\n"
                             "mount --bind \"$T/log\" /var/log\n"
                             "ip link set lo up\n")
                  .arg(m_dir->path()));
    QVERIFY2(setup.exitCode == 0, qPrintable(setup.output));
}

void tst_DnsTool::cleanup()
{
    // Once the holder is killed, no process stays in the namespaces, so they go away together with
    // their mounts. The temp folder is removed after that.
    if (m_holder) {
        m_holder->kill();
        m_holder->waitForFinished(5000);
        delete m_holder;
        m_holder = nullptr;
    }
    delete m_dir;
    m_dir = nullptr;
}

ProcessResult tst_DnsTool::inNamespace(const QStringList &command)
{
    // nsenter joins the holder's mount and network namespaces. The -- keeps the command's own
    // options from being read as nsenter's.
    return runProcess(QStringLiteral("nsenter"),
                      QStringList{QStringLiteral("-t"), QString::number(m_pid),
                                  QStringLiteral("-m"), QStringLiteral("-n"),
                                  QStringLiteral("--")} +
                          command);
}

ProcessResult tst_DnsTool::shell(const QString &line)
{
    return inNamespace({QStringLiteral("bash"), QStringLiteral("-c"), line});
}

ProcessResult tst_DnsTool::tool(const QStringList &args)
{
    return inNamespace(QStringList{m_tool} + args);
}

QString tst_DnsTool::hostPath(const QString &path) const
{
    // The namespace's file view, reached from the test process: with pid 1234, /etc/resolv.conf
    // becomes /proc/1234/root/etc/resolv.conf.
    return QStringLiteral("/proc/%1/root%2").arg(m_pid).arg(path);
}

QByteArray tst_DnsTool::readFile(const QString &path) const
{
    QFile file(hostPath(path));
    // A failed read yields a fixed marker rather than empty data, so a missing file never compares
    // equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The resolver configuration as the tool must restore it: kind, target or content, mode.
QString tst_DnsTool::describeResolvConf() const
{
    // lstat does not follow a link, so a linked resolv.conf is described as a link rather than by
    // its target's content.
    struct stat st;
    if (::lstat(QFile::encodeName(hostPath(kResolvConf)).constData(), &st) != 0)
        return QStringLiteral("absent");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") +
               QFile::symLinkTarget(hostPath(kResolvConf)).remove(hostPath(QString()));
    return QStringLiteral("file %1 mode %2")
        .arg(QString::fromUtf8(readFile(kResolvConf)))
        .arg(st.st_mode & 07777, 0, 8);
}

void tst_DnsTool::setLayout(const QString &layout)
{
    // %1 and %2 are filled with replace rather than arg. The absent layout has no %2, and arg
    // would warn about the missing placeholder.
    QString line = QStringLiteral("set -e\nT='%1'\n");
    if (layout == QLatin1String("file")) {
        line +=
            QStringLiteral("printf '%2' > /etc/resolv.conf.new && chmod 0640 "
                           "/etc/resolv.conf.new && mv /etc/resolv.conf.new /etc/resolv.conf\n");
    } else if (layout == QLatin1String("bound file")) {
        // A file mounted over resolv.conf cannot be renamed over or removed, so this layout can
        // only change in content.
        line += QStringLiteral("printf '%2' > \"$T/bound\"\n"
                               "mount --bind \"$T/bound\" /etc/resolv.conf\n");
    } else if (layout == QLatin1String("link")) {
        // A symlink to a file in the temp folder. The restore must bring back the link, not just
        // the text.
        line += QStringLiteral("printf '%2' > \"$T/managed/resolv.conf\"\n"
                               "ln -sfn \"$T/managed/resolv.conf\" /etc/resolv.conf\n");
    } else if (layout == QLatin1String("absent")) {
        // No resolv.conf at all; the restored state must again be absent.
        line += QStringLiteral("rm -f /etc/resolv.conf\n");
    }
    line.replace(QStringLiteral("%1"), m_dir->path()).replace(QStringLiteral("%2"), kUserContent);
    const ProcessResult result = shell(line);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void tst_DnsTool::switchAndRestore_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("restoreArgs");
    // user with an empty server list after the at sign. The third form gives user no connection
    // argument at all.
    const QStringList user{QStringLiteral("user"), QStringLiteral("/etc/resolv.conf@")};
    const QStringList reset{QStringLiteral("reset")};
    // Four layouts times three ways to restore make twelve rows.
    for (const QString &layout : {QStringLiteral("file"), QStringLiteral("bound file"),
                                  QStringLiteral("link"), QStringLiteral("absent")}) {
        QTest::addRow("%s, user", qPrintable(layout)) << layout << user;
        QTest::addRow("%s, reset", qPrintable(layout)) << layout << reset;
        QTest::addRow("%s, user without connection", qPrintable(layout))
            << layout << QStringList{QStringLiteral("user")};
    }
}

void tst_DnsTool::switchAndRestore()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, restoreArgs);
    setLayout(layout);
    // Captured before any switch: the description that every restore in this case must reproduce.
    const QString original = describeResolvConf();

    ProcessResult result = tool(
        {QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.1,10.8.0.2,fd00:8::1")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QByteArray content = readFile(kResolvConf);
    // The three servers, the IPv6 one included, in the order given. The user's own server must be
    // gone.
    QVERIFY2(content.endsWith("nameserver 10.8.0.1\nnameserver 10.8.0.2\nnameserver fd00:8::1\n"),
             content.constData());
    QVERIFY(!content.contains("192.0.2.53"));
    QVERIFY(QFileInfo::exists(hostPath(kDataFile)));
    // The saved state carries no group or other permission bits; 0x0077 covers exactly those
    // QFileDevice flags.
    QCOMPARE(QFileInfo(hostPath(kDataFile)).permissions() & 0x0077, QFileDevice::Permissions());

    // A reconnection switches again; the saved state must stay the user's own.
    result = tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.9.0.1,")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    content = readFile(kResolvConf);
    QVERIFY2(content.endsWith("nameserver 10.9.0.1\n"), content.constData());
    // The new servers replace the earlier ones rather than being added to them.
    QVERIFY(!content.contains("10.8.0.1"));

    result = tool(restoreArgs);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Whatever form the restore takes, layout, content and mode match the capture and the saved
    // state is gone.
    QCOMPARE(describeResolvConf(), original);
    QVERIFY(!QFileInfo::exists(hostPath(kDataFile)));

    // Restoring again finds nothing to do and changes nothing.
    result = tool({QStringLiteral("reset")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(describeResolvConf(), original);
}

void tst_DnsTool::crashAfterSavingRestores()
{
    setLayout(QStringLiteral("file"));
    const QString original = describeResolvConf();
    // A switch followed by a reset alone, as the next client start sends it, must restore.
    QVERIFY(tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.1,")}).exitCode ==
            0);
    // The client died while connected: its next start sends "reset".
    const ProcessResult result = tool({QStringLiteral("reset")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(describeResolvConf(), original);

    // The tool died after saving but before switching, leaving its temporary file: the
    // next reset still puts the same configuration back and clears the state.
    QVERIFY(tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.1,")}).exitCode ==
            0);
    QVERIFY(tool({QStringLiteral("reset")}).exitCode == 0);
    QVERIFY(tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.1,")}).exitCode ==
            0);
    // Puts the user's text back into resolv.conf and leaves a partial temporary state file beside
    // the saved one.
    QVERIFY(shell(QStringLiteral("printf '%1' > /etc/resolv.conf; printf half > "
                                 "'/var/log/Varnel VPN/.dns.dat.1.tmp'")
                      .arg(kUserContent))
                .exitCode == 0);
    // The reset succeeds despite the partial file, and what it puts back equals the user's text.
    QVERIFY(tool({QStringLiteral("reset")}).exitCode == 0);
    QCOMPARE(readFile(kResolvConf), kUserContent.toUtf8());
    QVERIFY(!QFileInfo::exists(hostPath(kDataFile)));
}

void tst_DnsTool::noServersLeavesResolutionAlone()
{
    setLayout(QStringLiteral("file"));
    const QString original = describeResolvConf();
    // An empty list after the at sign: the tool succeeds, reports that resolution is left
    // unchanged, and saves nothing.
    const ProcessResult result =
        tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@,")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(result.output.contains(QStringLiteral("left unchanged")));
    QCOMPARE(describeResolvConf(), original);
    QVERIFY(!QFileInfo::exists(hostPath(kDataFile)));

    // "user" with servers but nothing saved: nothing to go back to, so nothing changes
    // (overwriting would lose the original for good).
    const ProcessResult user =
        tool({QStringLiteral("user"), QStringLiteral("/etc/resolv.conf@192.0.2.99")});
    QVERIFY2(user.exitCode == 0, qPrintable(user.output));
    QVERIFY(user.output.contains(QStringLiteral("not written")));
    QCOMPARE(describeResolvConf(), original);
    QVERIFY(!QFileInfo::exists(hostPath(kDataFile)));
}

void tst_DnsTool::hostileArguments_data()
{
    QTest::addColumn<QStringList>("args");
    const QString vpn = QStringLiteral("vpn");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("vpn without connection") << QStringList{vpn};
    QTest::newRow("two connections")
        << QStringList{vpn, QStringLiteral("/etc/resolv.conf@1.1.1.1,"),
                       QStringLiteral("/etc/resolv.conf@1.1.1.1,")};
    QTest::newRow("other file") << QStringList{vpn, QStringLiteral("/etc/hosts@1.1.1.1,")};
    // The same file spelled through .. is refused as well; only the exact path is accepted.
    QTest::newRow("path trick") << QStringList{vpn,
                                               QStringLiteral("/etc/../etc/resolv.conf@1.1.1.1,")};
    QTest::newRow("no at sign") << QStringList{vpn, QStringLiteral("/etc/resolv.conf")};
    // The next rows carry text that a shell, the resolver file's line format or its options would
    // read specially. Host names, the any address and scoped addresses are refused too.
    QTest::newRow("shell text") << QStringList{
        vpn, QStringLiteral("/etc/resolv.conf@1.1.1.1;rm -rf /,")};
    QTest::newRow("host name") << QStringList{vpn, QStringLiteral("/etc/resolv.conf@dns.example,")};
    QTest::newRow("line injection")
        << QStringList{vpn, QStringLiteral("/etc/resolv.conf@1.1.1.1\nnameserver 6.6.6.6,")};
    QTest::newRow("option injection")
        << QStringList{vpn, QStringLiteral("/etc/resolv.conf@1.1.1.1 options debug,")};
    QTest::newRow("any address") << QStringList{vpn, QStringLiteral("/etc/resolv.conf@0.0.0.0,")};
    QTest::newRow("scoped address")
        << QStringList{vpn, QStringLiteral("/etc/resolv.conf@fe80::1%eth0,")};
    QStringList many;
    for (int i = 1; i <= 17; ++i)
        many << QStringLiteral("10.0.0.%1").arg(i);
    QTest::newRow("too many servers")
        << QStringList{vpn, QStringLiteral("/etc/resolv.conf@") + many.join(QLatin1Char(','))};
    // reset takes no argument, command words are matched by case, and user accepts no file but
    // resolv.conf.
    QTest::newRow("reset with argument")
        << QStringList{QStringLiteral("reset"), QStringLiteral("x")};
    QTest::newRow("upper case") << QStringList{QStringLiteral("VPN"),
                                               QStringLiteral("/etc/resolv.conf@1.1.1.1,")};
    QTest::newRow("user other file")
        << QStringList{QStringLiteral("user"), QStringLiteral("/tmp/x@")};
}

void tst_DnsTool::hostileArguments()
{
    QFETCH(QStringList, args);
    setLayout(QStringLiteral("file"));
    const QString original = describeResolvConf();
    const ProcessResult result = tool(args);
    // Every row must fail with the refusal text at the very start of the output. Nothing may
    // change: the configuration stays the same and no state file appears.
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.output.startsWith(QStringLiteral("dns: refused: ")), qPrintable(result.output));
    QCOMPARE(describeResolvConf(), original);
    QVERIFY(!QFileInfo::exists(hostPath(kDataFile)));
}

void tst_DnsTool::damagedDataFile_data()
{
    QTest::addColumn<QByteArray>("data");
    // One row per damaged sample, named by the sample's label.
    for (const auto &sample : ResolverStateSamples::damaged())
        QTest::newRow(sample.first) << sample.second;
}

void tst_DnsTool::damagedDataFile()
{
    QFETCH(QByteArray, data);
    setLayout(QStringLiteral("file"));
    // A real switch comes first, so a state file exists for the sample to overwrite.
    QVERIFY(tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.1,")}).exitCode ==
            0);
    const QByteArray switched = readFile(kResolvConf);
    {
        QFile file(hostPath(kDataFile));
        // The file is written through the namespace's root. Truncate keeps the file's existing
        // mode.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    // A reset and a further switch must both fail on the damaged state.
    for (const QStringList &args :
         {QStringList{QStringLiteral("reset")},
          QStringList{QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.9,")}}) {
        const ProcessResult result = tool(args);
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.output.contains(QStringLiteral("dns: failed: ")),
                 qPrintable(result.output));
        // Nothing is lost: the data file stays for inspection, the configuration as it was.
        QCOMPARE(readFile(kDataFile), data);
        QCOMPARE(readFile(kResolvConf), switched);
    }
}

void tst_DnsTool::systemdResolved()
{
    // systemd-resolved serving /etc/resolv.conf: a stand-in resolvectl records its calls,
    // and a link named like a tunnel routes to the VPN's name server.
    const ProcessResult setup = shell(
        QStringLiteral(
            "set -e\nT='%1'\n"
            "mkdir -p \"$T/systemd\" \"$T/bin\"\n"
            "mount --bind \"$T/systemd\" /run/systemd\n"
            "mkdir -p /run/systemd/resolve\n"
            "touch /run/systemd/resolve/io.systemd.Resolve\n"
            "printf 'nameserver 127.0.0.53\\n' > /run/systemd/resolve/stub-resolv.conf\n"
            "ln -sfn /run/systemd/resolve/stub-resolv.conf /etc/resolv.conf\n"
            "printf '#!/bin/sh\\necho \"$*\" >> /run/systemd/calls\\n' > \"$T/bin/resolvectl\"\n"
            "chmod 0755 \"$T/bin/resolvectl\"\n"
            "mount -t overlay overlay -o lowerdir=\"$T/bin\":/usr/bin /usr/bin\n"
            "ip link add tunrs0 type veth peer name tunrs1\n"
            "ip addr add 10.8.0.2/24 dev tunrs0\n"
            "ip link set tunrs0 up\nip link set tunrs1 up\n")
            .arg(m_dir->path()));
    QVERIFY2(setup.exitCode == 0, qPrintable(setup.output));
    const QString original = describeResolvConf();

    ProcessResult result =
        tool({QStringLiteral("vpn"), QStringLiteral("/etc/resolv.conf@10.8.0.1,fd00:8::1")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Three calls in order: the servers on the tunnel-like link, the catch-all routing domain ~.,
    // then the default route. resolv.conf stays the link it was.
    QCOMPARE(QString::fromUtf8(readFile(QStringLiteral("/run/systemd/calls"))),
             QStringLiteral("dns tunrs0 10.8.0.1 fd00:8::1\ndomain tunrs0 ~.\n"
                            "default-route tunrs0 yes\n"));
    QCOMPARE(describeResolvConf(), original);

    result = tool({QStringLiteral("reset")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // The calls file only grows, so the check looks at its end: the reset ends with a revert of
    // that link.
    QVERIFY(readFile(QStringLiteral("/run/systemd/calls")).endsWith("revert tunrs0\n"));
    QVERIFY(!QFileInfo::exists(hostPath(kDataFile)));
    QCOMPARE(describeResolvConf(), original);
}

// No GUI is needed, so a core application is enough.
QTEST_GUILESS_MAIN(tst_DnsTool)
#include "tst_DnsTool.moc"
