// The secret store against a real Secret Service: gnome-keyring-daemon in a private D-Bus
// session (see tst_CredentialStore.cmake). The case without any store is in the general
// settings tests.
#include "settings/CredentialStore.h"

#include <QtTest>

class TestCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "runs inside a private D-Bus session with a Secret Service");
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("ascii") << QStringLiteral("s3cret pw\"x");
        QTest::newRow("unicode") << QStringLiteral("пароль 密码 ✓");
        QTest::newRow("long") << QString(2000, QLatin1Char('z'));
    }

    void roundTrip()
    {
        QFETCH(QString, secret);
        CredentialStore store(QStringLiteral("Varnel VPN test"));
        QCOMPARE(store.write(QStringLiteral("password"), secret), CredentialStore::Result::Ok);
        QString value;
        QCOMPARE(store.read(QStringLiteral("password"), value), CredentialStore::Result::Ok);
        QCOMPARE(value, secret);

        // Another store object (as after a restart) reads the same entry.
        CredentialStore again(QStringLiteral("Varnel VPN test"));
        QString second;
        QCOMPARE(again.read(QStringLiteral("password"), second), CredentialStore::Result::Ok);
        QCOMPARE(second, secret);

        QCOMPARE(store.remove(QStringLiteral("password")), CredentialStore::Result::Ok);
        QCOMPARE(store.read(QStringLiteral("password"), value), CredentialStore::Result::NotFound);
        QVERIFY(store.available());
    }

    void missingEntries()
    {
        CredentialStore store(QStringLiteral("Varnel VPN test"));
        QString value = QStringLiteral("untouched");
        QCOMPARE(store.read(QStringLiteral("never-written"), value),
                 CredentialStore::Result::NotFound);
        QCOMPARE(store.remove(QStringLiteral("never-written")), CredentialStore::Result::Ok);
        QVERIFY(store.available());
    }

    void servicesAreSeparate()
    {
        CredentialStore first(QStringLiteral("Varnel VPN test A"));
        CredentialStore second(QStringLiteral("Varnel VPN test B"));
        QCOMPARE(first.write(QStringLiteral("password"), QStringLiteral("a")),
                 CredentialStore::Result::Ok);
        QString value;
        QCOMPARE(second.read(QStringLiteral("password"), value), CredentialStore::Result::NotFound);
        QCOMPARE(first.remove(QStringLiteral("password")), CredentialStore::Result::Ok);
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_CredentialStore.moc"
