// General settings with a real Secret Service (gnome-keyring-daemon in a private D-Bus
// session, see tst_GeneralSettingsKeychain.cmake): where the password goes, how enciphered
// passwords move into the store, and what logging out removes.
#include "SettingsTestSupport.h"
#include "app/base/Env.h"
#include "settings/CredentialStore.h"
#include "settings/GeneralSettings.h"
#include "settings/SimpleCrypt.h"

#include <QtTest>

#include <memory>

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

    // While the secret store is asked, no other event of the program may run: a queued
    // server choice or recent-server list would otherwise write its keys while the group
    // "Settings" is open, that is under "Settings/Settings".
    void secretStoreCallsRunNoOtherEvents_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("save") << QStringLiteral("save");
        QTest::newRow("logout") << QStringLiteral("logout");
        QTest::newRow("read at start") << QStringLiteral("read");
        QTest::newRow("move to the store at start") << QStringLiteral("move");
    }

    void secretStoreCallsRunNoOtherEvents()
    {
        QFETCH(QString, operation);
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        std::unique_ptr<GeneralSettings> settings;
        if (operation == QLatin1String("read")) {
            {
                GeneralSettings first;
                first.setPassword(QStringLiteral("pw"));
                first.saveGeneralSettings();
            }
            QCOMPARE(readKey("passwordInSecretStore").toBool(), true);
        } else if (operation == QLatin1String("move")) {
            writeKeys({{"password", cipher.encryptToString(QStringLiteral("old password"))}});
            QTest::ignoreMessage(QtInfoMsg, "Settings: The password moved to the secret store");
        } else {
            settings = std::make_unique<GeneralSettings>();
            settings->setUserName(QStringLiteral("user"));
            settings->setPassword(QStringLiteral("pw"));
            if (operation == QLatin1String("logout"))
                settings->saveGeneralSettings();
        }

        bool calling = false;
        bool ran = false;
        bool ranDuringCall = false;
        QTimer::singleShot(0, this, [&] {
            ran = true;
            ranDuringCall = calling;
            if (settings)
                settings->saveFavorite(QStringLiteral("de"), true);
        });
        calling = true;
        if (operation == QLatin1String("save"))
            settings->saveGeneralSettings();
        else if (operation == QLatin1String("logout"))
            settings->resetAuthData();
        else
            settings = std::make_unique<GeneralSettings>();
        calling = false;

        QTRY_VERIFY(ran);
        if (operation == QLatin1String("save") || operation == QLatin1String("logout")) {
            QVERIFY2(!hasKey("Settings/favorites"), "favourites written under Settings/Settings");
            QCOMPARE(readKey("favorites").toStringList(), QStringList{QStringLiteral("de")});
        }
        QVERIFY2(!ranDuringCall, "an event ran while the secret store was asked");
    }

    // The password is read from the secret store once, when the settings load, and kept in
    // memory: a connection (server choice, which saves the settings, and the credentials)
    // does not ask the store. A changed password is written once; logging out clears it.
    void connectDoesNotAskTheStore()
    {
        {
            GeneralSettings first;
            first.setUserName(QStringLiteral("user"));
            first.setPassword(QStringLiteral("pw"));
            first.saveGeneralSettings();
        }
        const int atStart = CredentialStore::requests();
        QElapsedTimer timer;
        timer.start();
        GeneralSettings settings;
        qInfo("loading the settings with the password in the secret store took %lld ms",
              timer.elapsed());
        QCOMPARE(CredentialStore::requests(), atStart + 1);

        const int beforeConnect = CredentialStore::requests();
        for (const char *server : {"de", "nl", "de"}) {
            settings.saveCurrentServerId(QString::fromLatin1(server));
            QCOMPARE(settings.password(), QStringLiteral("pw"));
            QVERIFY(settings.vaildCredentials());
        }
        QCOMPARE(CredentialStore::requests(), beforeConnect);

        settings.setPassword(QStringLiteral("changed"));
        timer.restart();
        settings.saveGeneralSettings();
        qInfo("saving a changed password took %lld ms", timer.elapsed());
        QCOMPARE(CredentialStore::requests(), beforeConnect + 1);
        settings.saveCurrentServerId(QStringLiteral("nl"));
        QCOMPARE(settings.password(), QStringLiteral("changed"));
        QCOMPARE(CredentialStore::requests(), beforeConnect + 1);

        settings.resetAuthData();
        QVERIFY(settings.password().isEmpty());
        QVERIFY(!settings.vaildCredentials());
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::NotFound);
        const int afterLogout = CredentialStore::requests();
        settings.saveCurrentServerId(QStringLiteral("de"));
        QCOMPARE(CredentialStore::requests(), afterLogout);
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
