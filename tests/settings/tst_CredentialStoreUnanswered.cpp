// The secret store when its session bus never answers: the bus address of this process
// leads to a socket that takes connections and never replies, so that every request stays
// unanswered until the store gives up on it (CredentialStore::timeoutMs). Meanwhile the
// calling thread must go on running its events.
#include "SettingsTestSupport.h"
#include "base/Env.h"
#include "settings/CredentialStore.h"
#include "settings/GeneralSettings.h"
#include "settings/SimpleCrypt.h"

#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace SettingsTestSupport;

namespace {
const QRegularExpression
    gaveUp(QStringLiteral("^CredentialStore: The secret store did not answer within \\d+ ms$"));

QString storedPassword()
{
    SimpleCrypt cipher(BuildConfig::settingsCipherKey);
    return cipher.decryptToString(readKey("password").toString());
}
} // namespace

class TestCredentialStoreUnanswered : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Env::setClassicView(false); }

    void init() { removeFile(); }

    // The store gives up after timeoutMs; until then the events of this thread keep running
    // and the password is not decided. Then it is kept enciphered in the file, and the
    // store, now unavailable, is not asked again.
    void eventsRunWhileTheStoreIsSilent()
    {
        GeneralSettings settings;
        settings.setUserName(QStringLiteral("user"));
        settings.setPassword(QStringLiteral("pw"));
        int ticks = 0;
        bool decidedAtFirstTick = false;
        QTimer timer;
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [&] {
            if (ticks++ == 0)
                decidedAtFirstTick = hasKey("password") || hasKey("passwordInSecretStore");
        });
        timer.start();
        QTest::ignoreMessage(QtWarningMsg, gaveUp);
        const int before = CredentialStore::requests();
        settings.saveGeneralSettings();
        QCOMPARE(CredentialStore::requests(), before + 1);
        QTRY_VERIFY_WITH_TIMEOUT(hasKey("password"), 3 * CredentialStore::timeoutMs);
        timer.stop();
        QVERIFY2(ticks > 1, "no event ran while the store was asked");
        QVERIFY2(!decidedAtFirstTick, "the event loop stood still until the store gave up");
        QCOMPARE(storedPassword(), QStringLiteral("pw"));
        QVERIFY(!hasKey("passwordInSecretStore"));

        settings.setPassword(QStringLiteral("other"));
        settings.saveGeneralSettings();
        QCOMPARE(storedPassword(), QStringLiteral("other"));
        QCOMPARE(CredentialStore::requests(), before + 1);
    }

    // At the end of the program the wait for a silent store is bounded; the password then
    // takes the file.
    void silentStoreAtTheEnd()
    {
        GeneralSettings settings;
        settings.setPassword(QStringLiteral("pw"));
        settings.saveGeneralSettings();
        QVERIFY(!hasKey("password"));
        QTest::ignoreMessage(QtWarningMsg, gaveUp);
        QVERIFY(!settings.finishSecretStoreRequests());
        QCOMPARE(storedPassword(), QStringLiteral("pw"));
        QVERIFY(!hasKey("passwordInSecretStore"));
    }

    // Giving up early (a shorter wait) answers Unavailable; later calls fail at once, without
    // a request, and their answers still come through the event loop.
    void shortWaitGivesUp()
    {
        CredentialStore store(QStringLiteral("Varnel VPN test"));
        QList<CredentialStore::Result> answers;
        const auto done = [&](CredentialStore::Result result) { answers.append(result); };
        store.write(QStringLiteral("password"), QStringLiteral("x"), this, done);
        QTest::ignoreMessage(QtWarningMsg, gaveUp);
        QVERIFY(!store.waitForPending(100));
        QCOMPARE(answers, QList<CredentialStore::Result>{CredentialStore::Result::Unavailable});
        QVERIFY(!store.available());

        const int before = CredentialStore::requests();
        QString value;
        QCOMPARE(store.read(QStringLiteral("password"), value),
                 CredentialStore::Result::Unavailable);
        store.remove(QStringLiteral("password"), this, done);
        QCOMPARE(answers.size(), 1);
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers.last(), CredentialStore::Result::Unavailable);
        QCOMPARE(CredentialStore::requests(), before);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QLocalServer silentBus;
    const QString path = folder.filePath(QStringLiteral("bus"));
    if (!folder.isValid() || !silentBus.listen(path)) {
        qCritical("cannot listen at %s", qPrintable(path));
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(path));
    TestCredentialStoreUnanswered test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CredentialStoreUnanswered.moc"
