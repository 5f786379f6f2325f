// General settings with a real Secret Service (gnome-keyring-daemon in a private D-Bus
// session, see tst_GeneralSettingsKeychain.cmake): where the password goes, how enciphered
// passwords move into the store, and what logging out removes.
#include "SettingsTestSupport.h"
#include "base/Env.h"
#include "settings/CredentialStore.h"
#include "settings/GeneralSettings.h"
#include "settings/SimpleCrypt.h"

#include <QtTest>

#include <memory>

using namespace SettingsTestSupport;

namespace {
// Gives the service name as a QString for every CredentialStore the test opens itself; the checks
// below only pass when GeneralSettings keeps its password under the same name.
QString appName()
{
    return QString::fromUtf8(BuildConfig::appName);
}

// Reads the "password" entry straight from a fresh CredentialStore, past GeneralSettings, so a
// test sees what really reached the store; the tests expect Ok with the value filled in, or
// NotFound once the entry is gone.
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
        // Fails at once without a session bus, before any test could blame GeneralSettings for a
        // store that cannot be reached.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "runs inside a private D-Bus session with a Secret Service");
        Env::setClassicView(false);
    }

    // Each test starts with no settings file and no stored password; the removal must report Ok,
    // so a later NotFound can only come from the code under test.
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
            // A second save of unchanged settings must neither put the password back into the file
            // nor spoil the stored entry.
            settings.saveGeneralSettings();
        }
        // Only the flag "passwordInSecretStore" tells a later load where the password is; the file
        // must not hold the password itself.
        QVERIFY(!hasKey("password"));
        QCOMPARE(readKey("passwordInSecretStore").toBool(), true);
        // The user name stays in the file, enciphered with the build's cipher key; deciphering it
        // must give the plain text back.
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        QCOMPARE(cipher.decryptToString(readKey("userName").toString()),
                 QStringLiteral("user@example.com"));
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("s3cret pw"));

        // A fresh object has to find the password through the flag and the store, since the file
        // has none.
        GeneralSettings settings;
        QCOMPARE(settings.userName(), QStringLiteral("user@example.com"));
        QCOMPARE(settings.password(), QStringLiteral("s3cret pw"));
        QVERIFY(settings.vaildCredentials());

        // A changed password replaces the stored entry, and the file still gets no password key.
        settings.setPassword(QStringLiteral("changed"));
        settings.saveGeneralSettings();
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("changed"));
        QVERIFY(!hasKey("password"));
    }

    // The secret store keeps the password exactly as typed, white space and all.
    void exactPasswordInSecretStore_data()
    {
        QTest::addColumn<QString>("password");
        // Each row has white space that trimming or splitting would change; "only blanks" checks
        // that a password of spaces alone is stored and not taken for an empty one.
        QTest::newRow("leading space") << " pw";
        QTest::newRow("trailing space") << "pw ";
        QTest::newRow("double space") << "two  spaces";
        QTest::newRow("tabs and newline") << "\ta\nb\t";
        QTest::newRow("only blanks") << "   ";
    }

    void exactPasswordInSecretStore()
    {
        QFETCH(QString, password);
        {
            GeneralSettings settings;
            // The user name also keeps its spaces, in the file.
            settings.setUserName(QStringLiteral(" user  name "));
            settings.setPassword(password);
            settings.saveGeneralSettings();
        }
        QVERIFY(!hasKey("password"));
        QCOMPARE(readKey("passwordInSecretStore").toBool(), true);
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, password);
        GeneralSettings settings;
        QCOMPARE(settings.userName(), QStringLiteral(" user  name "));
        QCOMPARE(settings.password(), password);
    }

    void encipheredPasswordMovesToStore()
    {
        SimpleCrypt cipher(BuildConfig::settingsCipherKey);
        // Writes a settings file in the older form, with the password enciphered in the file
        // itself.
        writeKeys({{"userName", cipher.encryptToString(QStringLiteral("old user"))},
                   {"password", cipher.encryptToString(QStringLiteral("old password"))}});
        {
            // Declares the info line the move logs, so it is not reported as unexpected output.
            QTest::ignoreMessage(QtInfoMsg, "Settings: The password moved to the secret store");
            // The move runs while the object is built; no save is called here.
            GeneralSettings settings;
            QCOMPARE(settings.userName(), QStringLiteral("old user"));
            QCOMPARE(settings.password(), QStringLiteral("old password"));
        }
        QVERIFY(!hasKey("password"));
        QCOMPARE(readKey("passwordInSecretStore").toBool(), true);
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("old password"));

        // This load finds the password in the store, because the file key is gone by now.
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
        // Logging out must clear the stored entry and all three file keys: user name, password and
        // the flag.
        settings.resetAuthData();
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::NotFound);
        QVERIFY(!hasKey("userName"));
        QVERIFY(!hasKey("password"));
        QVERIFY(!hasKey("passwordInSecretStore"));

        // A fresh object after logging out has no credentials left to read.
        GeneralSettings again;
        QVERIFY(again.userName().isEmpty());
        QVERIFY(again.password().isEmpty());
    }

    void resetAllSettingsRemovesStoredPassword()
    {
        GeneralSettings settings;
        settings.setPassword(QStringLiteral("pw"));
        settings.saveGeneralSettings();
        // Resetting every setting also removes the stored password, not only the file keys.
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
        // Each row makes one store call: saving writes, logging out removes, reading at start
        // loads, and moving at start converts an enciphered file key.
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
        // "read" stores a password first so that building the object has to read it; "move" leaves
        // an enciphered file key for building to convert; for save and logout the object is built
        // now, so only the one call runs while `calling` is true.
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
            // Logging out needs a stored password to remove, so it is saved before the timer is
            // queued.
            if (operation == QLatin1String("logout"))
                settings->saveGeneralSettings();
        }

        bool calling = false;
        bool ran = false;
        bool ranDuringCall = false;
        // The zero timer is queued before the call, so it may run only if the call spins the event
        // loop. The lambda captures by reference: for read and move, `settings` is assigned only
        // after the constructor returns, so a run during the call sees null and skips the
        // favourite.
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

        // Spins the event loop until the queued timer has run, with the macro's default timeout.
        QTRY_VERIFY(ran);
        if (operation == QLatin1String("save") || operation == QLatin1String("logout")) {
            // Fails if the favourite landed inside the group that was open during the store call
            // rather than at the top level.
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
        // CredentialStore::requests() counts the requests made to the store; building the settings
        // must add exactly one, the read of the password.
        const int atStart = CredentialStore::requests();
        QElapsedTimer timer;
        timer.start();
        GeneralSettings settings;
        // Logs the time only; no check depends on it.
        qInfo("loading the settings with the password in the secret store took %lld ms",
              timer.elapsed());
        QCOMPARE(CredentialStore::requests(), atStart + 1);

        const int beforeConnect = CredentialStore::requests();
        // Three server changes, one of them repeated; each saves the settings, and none may ask
        // the store.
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
        // Saving a changed password adds exactly one request, the write.
        QCOMPARE(CredentialStore::requests(), beforeConnect + 1);
        settings.saveCurrentServerId(QStringLiteral("nl"));
        QCOMPARE(settings.password(), QStringLiteral("changed"));
        // The server change right after that save must not ask the store again.
        QCOMPARE(CredentialStore::requests(), beforeConnect + 1);

        settings.resetAuthData();
        QVERIFY(settings.password().isEmpty());
        QVERIFY(!settings.vaildCredentials());
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::NotFound);
        // Taken after storedPassword, so that read is not part of the comparison; only the server
        // change is measured.
        const int afterLogout = CredentialStore::requests();
        settings.saveCurrentServerId(QStringLiteral("de"));
        QCOMPARE(CredentialStore::requests(), afterLogout);
    }

    void storeLostThePassword()
    {
        // The flag claims a stored password, but init removed the entry, so the store has nothing
        // to return.
        writeKeys({{"passwordInSecretStore", true}});
        QTest::ignoreMessage(QtWarningMsg,
                             "Settings: The password could not be read from the secret store");
        // Building must only warn and leave the password empty; it must not fail.
        GeneralSettings settings;
        QVERIFY(settings.password().isEmpty());
    }

    // Saving does not wait for the store: the event loop (and every animation with it) goes
    // on, and the store's answer is recorded in the file when it comes.
    void saveDoesNotWaitForTheStore()
    {
        GeneralSettings settings;
        settings.setUserName(QStringLiteral("user"));
        settings.setPassword(QStringLiteral("pw"));
        bool ran = false;
        bool recordedBeforeEvents = false;
        // Runs on the first turn of the event loop after the save; if the flag is already in the
        // file by then, the save waited for the store's answer.
        QTimer::singleShot(0, this, [&] {
            ran = true;
            recordedBeforeEvents = hasKey("passwordInSecretStore");
        });
        settings.saveGeneralSettings();
        QTRY_VERIFY(ran);
        // Keeps the event loop running until the store's answer writes the flag.
        QTRY_VERIFY(readKey("passwordInSecretStore").toBool());
        QVERIFY2(!recordedBeforeEvents, "the event loop stood still until the store answered");
        QVERIFY(!hasKey("password"));
        QString value;
        QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("pw"));
    }

    // At the end of the program no event loop runs: finishSecretStoreRequests() records the
    // answers still to come at once. Only the last save or the logout after it counts.
    void pendingAnswersRecordedAtTheEnd_data()
    {
        // Existing comments name the formats: a save step carries its password after the word
        // "save".
        QTest::addColumn<QStringList>("steps"); // "save PASSWORD" or "logout"
        QTest::addColumn<QString>("expected");  // in the store; empty: nothing stored
        QTest::newRow("save") << QStringList{QStringLiteral("save pw")} << QStringLiteral("pw");
        QTest::newRow("save twice")
            << QStringList{QStringLiteral("save first"), QStringLiteral("save second")}
            << QStringLiteral("second");
        QTest::newRow("save, logout")
            << QStringList{QStringLiteral("save pw"), QStringLiteral("logout")} << QString();
        QTest::newRow("save, logout, save")
            << QStringList{QStringLiteral("save pw"), QStringLiteral("logout"),
                           QStringLiteral("save again")}
            << QStringLiteral("again");
    }

    void pendingAnswersRecordedAtTheEnd()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        GeneralSettings settings;
        for (const QString &step : steps) {
            if (step == QLatin1String("logout")) {
                settings.resetAuthData();
            } else {
                settings.setUserName(QStringLiteral("user"));
                // mid(5) drops "save " (five characters): "save second" gives "second".
                settings.setPassword(step.mid(5));
                settings.saveGeneralSettings();
            }
        }
        // Records the answers still to come synchronously and must report success.
        QVERIFY(settings.finishSecretStoreRequests());

        QVERIFY(!hasKey("password"));
        // The flag follows the last step: true after a final save, false after a final logout; in
        // "save, logout, save" it is true, with "again" stored.
        QCOMPARE(readKey("passwordInSecretStore").toBool(), !expected.isEmpty());
        QString value;
        if (expected.isEmpty()) {
            QCOMPARE(storedPassword(value), CredentialStore::Result::NotFound);
        } else {
            QCOMPARE(storedPassword(value), CredentialStore::Result::Ok);
            QCOMPARE(value, expected);
        }
        // The answers that the event loop delivers later change nothing.
        QTest::qWait(100);
        QCOMPARE(readKey("passwordInSecretStore").toBool(), !expected.isEmpty());
        QVERIFY(!hasKey("password"));
    }
};

// Runs the tests under QCoreApplication; the timers and the store's answers need its event loop.
QTEST_GUILESS_MAIN(TestGeneralSettingsKeychain)
#include "tst_GeneralSettingsKeychain.moc"
