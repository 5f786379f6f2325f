// Protocol support decisions against made-up machines, the registry, the interface list and
// the network connection records.
#include "vpn/NetworkConnection.h"
#include "vpn/NetworkConnectionList.h"
#include "vpn/OpenVpnProtocolSupport.h"
#include "vpn/SupportedProtocols.h"
#include "vpn/VpnInterfaceInfo.h"
#include "vpn/WireGuardProtocolSupport.h"

#include <QSet>
#include <QtTest>

namespace {
// Overrides the four machine probes (kernel release, executable lookup, module file listing and
// whether the running kernel has the module) so the inherited WireGuard check runs on values each
// row sets instead of on this machine.
class FakeWireGuardSupport : public WireGuardProtocolSupport
{
public:
    QString release;
    QSet<QString> executables;
    QString moduleListing;
    bool inKernel = false;
    // Mutable so that the const executableExists override can record each name it is asked for.
    mutable QStringList asked;

protected:
    QString kernelRelease() const override { return release; }
    bool executableExists(const QString &name) const override
    {
        asked.append(name);
        return executables.contains(name);
    }
    QString moduleFiles() const override { return moduleListing; }
    bool moduleInRunningKernel() const override { return inKernel; }
};

// A check whose initialize writes the result given to its constructor straight into the inherited
// state and counts its calls, so the registry test can see how often the registry runs each check.
class CountingSupport : public ProtocolSupport
{
public:
    explicit CountingSupport(bool supported, QString error = QString())
        : m_result(supported), m_error(std::move(error))
    {
    }
    int calls = 0;
    void initialize(const QStringList &) override
    {
        ++calls;
        m_initialized = true;
        m_supported = m_result;
        m_errorMessage = m_error;
    }

private:
    bool m_result;
    QString m_error;
};

// A module path as the listing would print it. Rows that should find the module use it, and one
// appends ".zst" to show that a compressed module also counts.
const QString moduleFile =
    QStringLiteral("/lib/modules/6.1.0-18-amd64/kernel/drivers/net/wireguard/wireguard.ko");
// Expected after "Executable '<name>' does not exist! " in every missing-tool message, so a
// missing wg and a missing wg-quick give the same advice.
const QString hint = QStringLiteral("WireGuard package is missing. Please install this package. "
                                    "For example, via 'sudo apt-get install wireguard'");
} // namespace

class TestProtocolSupport : public QObject
{
    Q_OBJECT

private slots:
    // The release rows show that only the leading version matters ("5.6.0-1-cloud-amd64 #1 SMP"
    // passes). 5.6 passes while 5.5.19 fails, and an empty or non-numeric release counts as too
    // old. With wireguard-go present, neither the module nor the kernel age decides; wg is still
    // required.
    void wireGuardCheck_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QString>("modules");
        QTest::addColumn<bool>("inKernel");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("error");

        const QStringList tools{"wg", "wg-quick"};
        const QStringList toolsAndGo{"wg", "wg-quick", "wireguard-go"};
        QTest::newRow("6.1 with module file")
            << "6.1.0-18-amd64" << tools << moduleFile << false << true << QString();
        QTest::newRow("5.6 with suffix")
            << "5.6.0-1-cloud-amd64 #1 SMP" << tools << moduleFile << false << true << QString();
        QTest::newRow("zst module")
            << "6.5.0" << tools << moduleFile + ".zst" << false << true << QString();
        QTest::newRow("5.5.19 too old")
            << "5.5.19" << tools << moduleFile << false << false << "Kernel is too old!";
        QTest::newRow("4.19.0 too old")
            << "4.19.0-21-amd64" << tools << moduleFile << false << false << "Kernel is too old!";
        QTest::newRow("unreadable release")
            << "" << tools << moduleFile << false << false << "Kernel is too old!";
        QTest::newRow("garbage release")
            << "x.y.z" << tools << moduleFile << false << false << "Kernel is too old!";
        QTest::newRow("wg missing") << "6.1.0" << QStringList{"wg-quick"} << moduleFile << false
                                    << false << "Executable 'wg' does not exist! " + hint;
        QTest::newRow("wg-quick missing")
            << "6.1.0" << QStringList{"wg"} << moduleFile << false << false
            << "Executable 'wg-quick' does not exist! " + hint;
        QTest::newRow("no module anywhere") << "6.1.0" << tools << QString() << false << false
                                            << "WireGuard module does not exist for this kernel!";
        // No module file is listed, yet the module in the running kernel is enough.
        QTest::newRow("built into the kernel")
            << "6.18.44-fc-v1607" << tools << QString() << true << true << QString();
        QTest::newRow("user space on new kernel")
            << "6.18.44" << toolsAndGo << QString() << false << true << QString();
        QTest::newRow("user space on old kernel")
            << "4.19.0" << toolsAndGo << QString() << false << true << QString();
        // Even on an old kernel the missing wg is reported, not the kernel age, because
        // wireguard-go is present.
        QTest::newRow("user space without wg")
            << "4.19.0" << QStringList{"wireguard-go", "wg-quick"} << QString() << false << false
            << "Executable 'wg' does not exist! " + hint;
    }

    // Each row fills the fake and checks that initialized() turns true only after initialize. It
    // then compares the verdict, the exact message and the module name.
    void wireGuardCheck()
    {
        QFETCH(QString, release);
        QFETCH(QStringList, executables);
        QFETCH(QString, modules);
        QFETCH(bool, inKernel);
        QFETCH(bool, supported);
        QFETCH(QString, error);

        FakeWireGuardSupport support;
        support.release = release;
        support.executables = QSet<QString>(executables.cbegin(), executables.cend());
        support.moduleListing = modules;
        support.inKernel = inKernel;
        QVERIFY(!support.initialized());
        support.initialize(QStringList());
        QVERIFY(support.initialized());
        QCOMPARE(support.isSupported(), supported);
        QCOMPARE(support.errorMessage(), error);
        QCOMPARE(support.moduleName(), QStringLiteral("WireGuard"));
    }

    // A second initialize on the same object with good inputs must replace the earlier verdict.
    // "Kernel is too old!" from the first run is cleared, not kept next to the new result.
    void recheckClearsEarlierResult()
    {
        FakeWireGuardSupport support;
        support.release = "4.0";
        support.initialize(QStringList());
        QCOMPARE(support.errorMessage(), QStringLiteral("Kernel is too old!"));
        support.release = "6.1";
        support.executables = {"wg", "wg-quick"};
        support.moduleListing = moduleFile;
        support.initialize(QStringList());
        QVERIFY(support.isSupported());
        QVERIFY(support.errorMessage().isEmpty());
    }

    // The command must match exactly: it searches the running kernel's module tree for
    // wireguard.ko or wireguard.ko.zst and echoes each path found, one per line. That output is
    // the kind of listing moduleFiles returns.
    void moduleCommandIsExact()
    {
        QCOMPARE(WireGuardProtocolSupport::moduleFilesCommand(),
                 QStringLiteral("find /lib/modules/$(uname -r)/kernel -type f \\( -name "
                                "wireguard.ko -o -name wireguard.ko.zst \\) -exec sh -c 'echo "
                                "\"$0\"' {} \\;"));
    }

    // OpenVPN needs no probe: after initialize it is supported with an empty message on any
    // machine.
    void openVpnAlwaysSupported()
    {
        OpenVpnProtocolSupport support;
        support.initialize(QStringList());
        QVERIFY(support.initialized());
        QVERIFY(support.isSupported());
        QVERIFY(support.errorMessage().isEmpty());
    }

    // OpenVPN TAP is always listed first; WireGuard is added only when its check passes.
    void registry_data()
    {
        QTest::addColumn<bool>("wireGuard");
        QTest::addColumn<QStringList>("protocols");
        QTest::newRow("OpenVPN only") << false << QStringList{"OpenVPN TAP"};
        QTest::newRow("both") << true << QStringList{"OpenVPN TAP", "WireGuard"};
    }

    // Raw pointers are taken before the checks move into the registry, so their call counts can
    // still be read. Two initialize calls still run each check once. Generic and Wintun are
    // unsupported whatever the checks say, and the WireGuard message is passed through from its
    // check.
    void registry()
    {
        QFETCH(bool, wireGuard);
        QFETCH(QStringList, protocols);
        auto openVpn = std::make_unique<CountingSupport>(true);
        auto wg = std::make_unique<CountingSupport>(wireGuard, wireGuard ? QString() : "broken");
        CountingSupport *openVpnCheck = openVpn.get();
        CountingSupport *wgCheck = wg.get();
        SupportedProtocols registry(std::move(openVpn), std::move(wg));
        registry.initialize();
        registry.initialize();
        QCOMPARE(openVpnCheck->calls, 1);
        QCOMPARE(wgCheck->calls, 1);
        QCOMPARE(registry.supportedProtocols(), protocols);
        QCOMPARE(registry.wireGuardIsSupported(), wireGuard);
        QCOMPARE(registry.isSupported(NetworkConnectionOpenVpnTap), true);
        QCOMPARE(registry.isSupported(NetworkConnectionGeneric), false);
        QCOMPARE(registry.isSupported(NetworkConnectionWintun), false);
        QCOMPARE(registry.wireGuardErrorMessage(), wireGuard ? QString() : QString("broken"));
    }

    void processWideRegistry()
    {
        // instance hands out one shared registry: a second call returns the same pointer.
        SupportedProtocols *registry = SupportedProtocols::instance();
        QCOMPARE(SupportedProtocols::instance(), registry);
        QVERIFY(registry->isSupported(NetworkConnectionOpenVpnTap));
        // Every machine either supports WireGuard or says why not.
        QVERIFY(registry->wireGuardIsSupported() != !registry->wireGuardErrorMessage().isEmpty() ||
                registry->wireGuardIsSupported());
    }

    // Each known type maps to its text; an out-of-range value such as 7 falls back to "Generic".
    void connectionTypeTexts()
    {
        QCOMPARE(networkConnectionTypeToString(NetworkConnectionGeneric),
                 QStringLiteral("Generic"));
        QCOMPARE(networkConnectionTypeToString(NetworkConnectionOpenVpnTap),
                 QStringLiteral("OpenVPN TAP"));
        QCOMPARE(networkConnectionTypeToString(NetworkConnectionWintun), QStringLiteral("Wintun"));
        QCOMPARE(networkConnectionTypeToString(NetworkConnectionWireGuard),
                 QStringLiteral("WireGuard"));
        QCOMPARE(networkConnectionTypeToString(NetworkConnectionType(7)),
                 QStringLiteral("Generic"));
    }

    // Ports are joined with ", " in the given order; an empty list gives an empty string, not a
    // separator.
    void portTexts()
    {
        QCOMPARE(networkPortsToString({443, 1194}), QStringLiteral("443, 1194"));
        QCOMPARE(networkPortsToString({}), QString());
        QCOMPARE(networkPortsToString({65535}), QStringLiteral("65535"));
    }

    // A fresh info object is empty. refresh(false) sets the filter text "Network", and
    // refresh(true) sets "OpenVPN" and leaves a single entry with id 0, named "Linux", that is not
    // valid.
    void interfaceInfo()
    {
        VpnInterfaceInfo info;
        QCOMPARE(info.objectName(), QStringLiteral("VpnInterfaceInfo"));
        QVERIFY(info.isEmpty());
        info.refresh(false);
        QCOMPARE(info.networkInterfacesFilterToString(), QStringLiteral("Network"));
        info.refresh(true);
        QCOMPARE(info.networkInterfacesFilterToString(), QStringLiteral("OpenVPN"));
        QCOMPARE(info.list().size(), 1);
        QCOMPARE(info.list().first().id(), 0);
        QCOMPARE(info.list().first().name(), QStringLiteral("Linux"));
        QVERIFY(!info.list().first().isValid());
        QVERIFY(!info.isEmpty());
        // ignoreMessage must be registered before print, and each expected message must then
        // appear or the test fails. So the warning is expected only when the shared registry
        // reports WireGuard unsupported.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("^VpnInterfaceInfo: Supported base protocols: "
                                                "OpenVPN TAP(, WireGuard)?$"));
        if (!SupportedProtocols::instance()->wireGuardIsSupported())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^VpnInterfaceInfo: WireGuard has error: .+"));
        info.print();
    }

    // This constructor yields a Generic, non-VPN record. dnsSettingsToString lists the IPv4
    // addresses, then the IPv6 ones, all comma-separated. Clearing IPv6 with a default DnsSettings
    // drops "::1".
    void connectionRecords()
    {
        NetworkConnection connection(QStringLiteral("id-1"), QStringLiteral("Wired"),
                                     DnsSettings({"1.1.1.1", "8.8.8.8"}, true),
                                     DnsSettings({"::1"}, true));
        QCOMPARE(connection.networkConnectionType(), NetworkConnectionGeneric);
        QCOMPARE(connection.connectionType(), QStringLiteral("Generic"));
        QVERIFY(!connection.vpnConnection());
        QCOMPARE(connection.dnsSettingsToString(), QStringLiteral("1.1.1.1,8.8.8.8,::1"));
        connection.setUserIpv6Settings(DnsSettings());
        QCOMPARE(connection.dnsSettingsToString(), QStringLiteral("1.1.1.1,8.8.8.8"));

        NetworkConnectionList list;
        list.append(connection);
        connection.setUserIpv4Settings(DnsSettings({"9.9.9.9"}, true));
        QCOMPARE(list.size(), 1);
        // The list keeps its own copy.
        QCOMPARE(list.at(0).connectionId(), QStringLiteral("id-1"));
        QCOMPARE(list[0].connectionName(), QStringLiteral("Wired"));
        QCOMPARE(list.at(0).userIpv4Settings().toCommaSeparatedString(false),
                 QStringLiteral("1.1.1.1,8.8.8.8"));
        // Indexes past the end or below zero return an empty record instead of failing. After
        // clear, operator[] at 0 behaves the same way.
        QVERIFY(list.at(list.size()).connectionId().isEmpty());
        QVERIFY(list.at(-1).connectionName().isEmpty());
        list.clear();
        QCOMPARE(list.size(), 0);
        QVERIFY(list[0].connectionId().isEmpty());
    }
};

// Runs the slots under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestProtocolSupport)
#include "tst_ProtocolSupport.moc"
