// Every setting of the settings table (settings/GeneralSettingsTable.h): its default in a
// fresh file, a value other than the default written through its setter, found under its
// key in the file and read back by a fresh object, and the reset to the defaults.
#include "SettingsTestSupport.h"
#include "base/Env.h"
#include "settings/GeneralSettings.h"
#include "vpn/SupportedProtocols.h"

#include <QMetaEnum>
#include <QtTest>

#include <type_traits>

using namespace SettingsTestSupport;

namespace {
// A value other than `value` that the read keeps as it is.
bool otherValue(bool value)
{
    // Flipping a bool always gives the other value.
    return !value;
}

int otherValue(int value)
{
    // Maps 1 to 2 and anything else to 1, so 0 gives 1 and 1 gives 2; the result always differs
    // from the input.
    return value == 1 ? 2 : 1;
}

QString otherValue(const QString &value)
{
    // Picks whichever of the two host strings differs from the input.
    return value == QLatin1String("se") ? QStringLiteral("nl1.varnel.example")
                                        : QStringLiteral("se");
}

QStringList otherValue(const QStringList &value)
{
    // An empty list gets two entries, one holding a comma, to check that list entries survive the
    // file as they are; a filled list gets an empty one.
    return value.isEmpty() ? QStringList{"10.0.0.0/8", "an app, with a comma"} : QStringList();
}

// Needs an enumeration registered with the meta-object system.
template <typename T, std::enable_if_t<std::is_enum<T>::value, int> = 0> T otherValue(T value)
{
    const QMetaEnum meta = QMetaEnum::fromType<T>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        // Returns the value after the input's key, wrapping around: with four keys, the key at
        // index 3 gives the one at index 0.
        if (meta.value(i) == value)
            return static_cast<T>(meta.value((i + 1) % meta.keyCount()));
    }
    // A number that matches no key gives the first value.
    return static_cast<T>(meta.value(0));
}

// A setting as the test compares it: an enumeration as its number.
template <typename T> QVariant asVariant(const T &value)
{
    // Enumerations become ints here, so they compare with the plain numbers of expectedDefaults.
    if constexpr (std::is_enum<T>::value)
        return static_cast<int>(value);
    else
        return QVariant::fromValue(value);
}

// A value of the file read as the setting's type.
template <typename T> QVariant storedAs(const QVariant &stored, const T &)
{
    // The unnamed parameter only picks T. An INI file can give back a value as text, so it is
    // converted to the setting's type before comparing; enumerations go through toInt.
    if constexpr (std::is_enum<T>::value)
        return stored.toInt();
    else
        return QVariant::fromValue(stored.value<T>());
}

// The defaults of a fresh file, by key: the settings file of existing installs holds
// these keys, so none may change its name.
QVariantMap expectedDefaults()
{
    // The default protocol depends on WireGuard support: 3 where it is supported, 0 otherwise.
    const bool wireGuard = SupportedProtocols::instance()->wireGuardIsSupported();
    // One entry per row of the settings table; defaults() checks that the counts match.
    return {{"allowAccessToLocalDevices", true},
            {"autoReconnectToVpn", true},
            {"autoUpdateEnabled", true},
            {"connectToLastLocation", false},
            {"ipv6Enabled", false},
            {"killswitchEnabled", true},
            {"showNotifications", true},
            {"splitTunnelingEnabled", false},
            {"networkProtocol", wireGuard ? 3 : 0},
            {"dnsType", 0},
            {"startMinimized", 0},
            {"splitTunnelingAppList", QStringList()},
            {"splitTunnelingIpList", QStringList()},
            {"scrollBarPolicy", 0},
            {"tcpPortIndex", 0},
            {"udpPortIndex", 0},
            {"currentServerId", Env::defaultServerId()}};
}

// Writes values that differ from what a fresh object holds and saves them; returns them
// by key. A setter that does not keep its value, or signals other than once, is a fault.
QVariantMap writeOtherValues(GeneralSettings &settings, QStringList &faults)
{
    QVariantMap written;
    // A custom DNS type needs an address to keep.
    settings.setUseCustomDnsServerAddresses({"9.9.9.9"});
// For each row with a setter: spies on its changed signal, calls the setter twice with a value
// other than the current one, and records a fault unless exactly one signal came and the value
// stuck; the second, equal call must not signal.
#define WRITE_PUBLISHED(type, name, setter, key, ...)                                              \
    {                                                                                              \
        QSignalSpy spy(&settings, &GeneralSettings::name##Changed);                                \
        const type value = otherValue(settings.name());                                            \
        settings.setter(value);                                                                    \
        settings.setter(value);                                                                    \
        if (spy.count() != 1 || asVariant(settings.name()) != asVariant(value))                    \
            faults.append(QStringLiteral(#name));                                                  \
        written.insert(key, asVariant(value));                                                     \
    }
// A row without a setter can be written only when it is currentServerId, through
// saveCurrentServerId; any other such row is recorded as a fault.
#define WRITE_MEMBER(type, name, key, ...)                                                         \
    {                                                                                              \
        const type value = otherValue(settings.name());                                            \
        if (QLatin1String(#name) == QLatin1String("currentServerId"))                              \
            settings.saveCurrentServerId(asVariant(value).toString());                             \
        else                                                                                       \
            faults.append(QStringLiteral("no way to write ") + QStringLiteral(#name));             \
        written.insert(key, asVariant(value));                                                     \
    }
    // Expands to one block per table row, picking the macro that fits the row's shape.
    VARNEL_GENERAL_SETTINGS_TABLE(WRITE_PUBLISHED, WRITE_MEMBER)
#undef WRITE_MEMBER
#undef WRITE_PUBLISHED
    settings.saveGeneralSettings();
    // The values were saved just before returning, so the file holds what the map holds.
    return written;
}
} // namespace

class TestGeneralSettingsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both switches are set before any GeneralSettings is built.
        Env::setClassicView(false);
        Env::setInitialSetup(false);
    }

    void init() { removeFile(); }

    void defaults()
    {
        const QVariantMap expected = expectedDefaults();
        GeneralSettings settings;
        // Counts the table rows; with the contains check on each row, a row that has no default
        // here, or a default that has no row, fails the count comparison.
        int lines = 0;
// Both row shapes reduce to the same check on name and key.
#define CHECK_DEFAULT_P(type, name, setter, key, ...) CHECK_DEFAULT(name, key)
#define CHECK_DEFAULT_M(type, name, key, ...) CHECK_DEFAULT(name, key)
#define CHECK_DEFAULT(name, key)                                                                   \
    ++lines;                                                                                       \
    QVERIFY2(expected.contains(key), key);                                                         \
    QCOMPARE(asVariant(settings.name()), expected.value(key));
        VARNEL_GENERAL_SETTINGS_TABLE(CHECK_DEFAULT_P, CHECK_DEFAULT_M)
#undef CHECK_DEFAULT
#undef CHECK_DEFAULT_M
#undef CHECK_DEFAULT_P
        QCOMPARE(lines, expected.size());

        // A save writes every setting of the table under its key.
        settings.saveGeneralSettings();
#define CHECK_SAVED_DEFAULT_P(type, name, setter, key, ...) CHECK_SAVED_DEFAULT(name, key)
#define CHECK_SAVED_DEFAULT_M(type, name, key, ...) CHECK_SAVED_DEFAULT(name, key)
// The file must hold every key, with its value converted to the setting's type before it is
// compared.
#define CHECK_SAVED_DEFAULT(name, key)                                                             \
    QVERIFY2(hasKey(key), key);                                                                    \
    QCOMPARE(storedAs(readKey(key), settings.name()), expected.value(key));
        VARNEL_GENERAL_SETTINGS_TABLE(CHECK_SAVED_DEFAULT_P, CHECK_SAVED_DEFAULT_M)
#undef CHECK_SAVED_DEFAULT
#undef CHECK_SAVED_DEFAULT_M
#undef CHECK_SAVED_DEFAULT_P
    }

    void writtenAndReadBack()
    {
        QVariantMap written;
        QStringList faults;
        {
            // The writing object is destroyed before a fresh one reads back, so the reads come
            // from the file and not from memory.
            GeneralSettings settings;
            written = writeOtherValues(settings, faults);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        const QVariantMap defaults = expectedDefaults();
        // One written value per table row.
        QCOMPARE(written.size(), defaults.size());
        GeneralSettings settings;
#define CHECK_READ_BACK_P(type, name, setter, key, ...) CHECK_READ_BACK(name, key)
#define CHECK_READ_BACK_M(type, name, key, ...) CHECK_READ_BACK(name, key)
// A written value equal to the default would prove nothing, so each must differ; it must then be
// in the file, and a fresh object must read it back.
#define CHECK_READ_BACK(name, key)                                                                 \
    QVERIFY2(written.value(key) != defaults.value(key), key);                                      \
    QVERIFY2(hasKey(key), key);                                                                    \
    QCOMPARE(storedAs(readKey(key), settings.name()), written.value(key));                         \
    if (QLatin1String(#name) == QLatin1String("ipv6Enabled"))                                      \
        QCOMPARE(asVariant(settings.name()), QVariant(false)); /* written, never read */           \
    else                                                                                           \
        QCOMPARE(asVariant(settings.name()), written.value(key));
        VARNEL_GENERAL_SETTINGS_TABLE(CHECK_READ_BACK_P, CHECK_READ_BACK_M)
#undef CHECK_READ_BACK
#undef CHECK_READ_BACK_M
#undef CHECK_READ_BACK_P
    }

    void resetRestoresDefaults()
    {
        GeneralSettings settings;
        QStringList faults;
        // Writes non-default values first, so the reset has something to undo.
        writeOtherValues(settings, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
        settings.resetAllSettings();
        QVERIFY(settings.empty());
        const QVariantMap expected = expectedDefaults();
#define CHECK_RESET_P(type, name, setter, key, ...) CHECK_RESET(name, key)
#define CHECK_RESET_M(type, name, key, ...) CHECK_RESET(name, key)
#define CHECK_RESET(name, key) QCOMPARE(asVariant(settings.name()), expected.value(key));
        VARNEL_GENERAL_SETTINGS_TABLE(CHECK_RESET_P, CHECK_RESET_M)
#undef CHECK_RESET
#undef CHECK_RESET_M
#undef CHECK_RESET_P
    }

    // Stored numbers that are no value of their enumeration read as its first value.
    void hostileEnumerationNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        for (const char *key : {"networkProtocol", "dnsType", "startMinimized"}) {
            QTest::addRow("%s negative", key) << key << QVariant(-1);
            QTest::addRow("%s too large", key) << key << QVariant(4);
            // 4294967296 is 2^32, one past the largest 32-bit unsigned value.
            QTest::addRow("%s beyond int", key) << key << QVariant("4294967296");
            QTest::addRow("%s text", key) << key << QVariant("two");
            QTest::addRow("%s fraction", key) << key << QVariant("1.5");
            QTest::addRow("%s empty", key) << key << QVariant("");
            QTest::addRow("%s list", key) << key << QVariant(QStringList{"1", "2"});
        }
    }

    void hostileEnumerationNumbers()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        // Only this key is written; every other setting keeps its default.
        writeKeys({{key, stored}});
        GeneralSettings settings;
        const QMetaObject *meta = settings.metaObject();
        // The property is found by its key, so each key must also be a property name, and one test
        // body serves all three settings.
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(key)));
        QVERIFY(property.isValid());
        QVariant value = property.read(&settings);
        QVERIFY(value.convert(QMetaType::Int));
        QCOMPARE(value.toInt(), 0);
    }
};

// A custom main, so the variable is in place before the application and any GeneralSettings exist.
int main(int argc, char *argv[])
{
    // No secret store for this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varnel-no-session-bus");
    // The bus address points to a path that is never there, so no store connection can succeed in
    // this process.
    QCoreApplication app(argc, argv);
    TestGeneralSettingsTable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GeneralSettingsTable.moc"
