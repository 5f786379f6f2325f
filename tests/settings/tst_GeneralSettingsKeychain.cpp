// General settings with a real Secret Service (gnome-keyring-daemon in a private D-Bus
// session, see tst_GeneralSettingsKeychain.cmake): where the password goes, how enciphered
// passwords move into the store, and what logging out removes.
#include "SettingsTestSupport.h"
#include "app/base/Env.h"
#include "settings/CredentialStore.h"
#include "settings/GeneralSettings.h"
#include "settings/SimpleCrypt.h"

#include <QtTest>

using namespace SettingsTestSupport;

namespace {
QString appName()
{
    return QString::fromUtf8(BuildConfig::appName);
}

CredentialStore::Result storedPassword(QString &value)
{
    CredentialStore store(appName());
    return store.read(QStringLiteral("password"), value);
}
} // namespace

class TestGeneralSettingsKeychain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "runs inside a private D-Bus session with a Secret Service");
        Env::setClassicView(false);
    }

    void init()
    {
        removeFile();
        CredentialStore store(appName());
        QCOMPARE(store.remove(QStringLiteral("password")), CredentialStore::Result::Ok);
    }

    void passwordGoesToSecretStore()
    {
        {
            GeneralSettings settings;
            settings.setUserName(QStringLiteral("user@example.com"));
            settings.setPassword(QStringLiteral("s3cret pw"));
            settings.saveGeneralSettings();
            settings.saveGeneralSettings();
        }
        QVERIFY(!hasKey("password"));
        QCOMPARE(readKey("passwordInSecretStore").toBool(), true);
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        QCOMPARE(cipher.decryptToString(readKey("userName").toString()),
                 QStringLiteral("user@example.com"));
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("s3cret pw"));

        GeneralSettings settings;
        QCOMPARE(settings.userName(), QStringLiteral("user@example.com"));
        QCOMPARE(settings.password(), QStringLiteral("s3cret pw"));
        QVERIFY(settings.vaildCredentials());

        settings.setPassword(QStringLiteral("changed"));
        settings.saveGeneralSettings();
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("changed"));
        QVERIFY(!hasKey("password"));
    }

    void encipheredPasswordMovesToStore()
    {
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        writeKeys({{"userName", cipher.encryptToString(QStringLiteral("old user"))},
                   {"password", cipher.encryptToString(QStringLiteral("old password"))}});
        {
            QTest::ignoreMessage(QtInfoMsg, "Settings: The password moved to the secret store");
            GeneralSettings settings;
            QCOMPARE(settings.userName(), QStringLiteral("old user"));
            QCOMPARE(settings.password(), QStringLiteral("old password"));
        }
        QVERIFY(!hasKey("password"));
        QCOMPARE(readKey("passwordInSecretStore").toBool(), true);
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("old password"));

        GeneralSettings settings;
        QCOMPARE(settings.password(), QStringLiteral("old password"));
    }

    void logoutRemovesEverything()
    {
        {
            GeneralSettings settings;
            settings.setUserName(QStringLiteral("user"));
            settings.setPassword(QStringLiteral("pw"));
            settings.saveGeneralSettings();
        }
        GeneralSettings settings;
        QCOMPARE(settings.password(), QStringLiteral("pw"));
        settings.resetAuthData();
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::NotFound);
        QVERIFY(!hasKey("userName"));
        QVERIFY(!hasKey("password"));
        QVERIFY(!hasKey("passwordInSecretStore"));

        GeneralSettings again;
        QVERIFY(again.userName().isEmpty());
        QVERIFY(again.password().isEmpty());
    }

    void resetAllSettingsRemovesStoredPassword()
    {
        GeneralSettings settings;
        settings.setPassword(QStringLiteral("pw"));
        settings.saveGeneralSettings();
        settings.resetAllSettings();
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::NotFound);
        QVERIFY(settings.empty());
    }

    void storeLostThePassword()
    {
        writeKeys({{"passwordInSecretStore", true}});
        QTest::ignoreMessage(QtWarningMsg,
                             "Settings: The password could not be read from the secret store");
        GeneralSettings settings;
        QVERIFY(settings.password().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGeneralSettingsKeychain)
#include "tst_GeneralSettingsKeychain.moc"
