// The secret store against a real Secret Service: gnome-keyring-daemon in a private D-Bus
// session (see tst_CredentialStore.cmake). The case without any store is in the general
// settings tests.
#include "settings/CredentialStore.h"

#include <QtTest>

namespace {
// These names are used by the asynchronous tests below; the earlier tests spell out the same
// strings.
const QString service = QStringLiteral("Varnel VPN test");
const QString key = QStringLiteral("password");
} // namespace

class TestCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    // When initTestCase fails, QtTest runs none of the test functions, so without a session bus
    // the whole class stops here.
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "runs inside a private D-Bus session with a Secret Service");
    }

    // The secrets include a double quote, non-Latin text and 2000 characters.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("ascii") << QStringLiteral("s3cret pw\"x");
        QTest::newRow("unicode") << QStringLiteral("пароль 密码 ✓");
        QTest::newRow("long") << QString(2000, QLatin1Char('z'));
    }

    // A write followed by a read on the same object and on a second one, then a remove, after
    // which a read reports NotFound; available() is still true at the end.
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

    // Reading a key that was never written gives NotFound, and removing it still gives Ok.
    void missingEntries()
    {
        CredentialStore store(QStringLiteral("Varnel VPN test"));
        QString value = QStringLiteral("untouched");
        QCOMPARE(store.read(QStringLiteral("never-written"), value),
                 CredentialStore::Result::NotFound);
        QCOMPARE(store.remove(QStringLiteral("never-written")), CredentialStore::Result::Ok);
        QVERIFY(store.available());
    }

    // Entries are kept apart by the name given to the constructor: store B does not see the key
    // that store A wrote.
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

    // The asynchronous calls return at once; their answers come back in this thread, and the
    // store sees the requests in the order they were asked for, so that a waiting read of
    // another store object, asked for next, sees the last of them.
    void asynchronousCallsKeepTheirOrder_data()
    {
        QTest::addColumn<QStringList>("steps"); // "write VALUE" or "remove"
        QTest::addColumn<QString>("expected");  // empty: no entry
        QTest::newRow("write") << QStringList{QStringLiteral("write new")} << QStringLiteral("new");
        QTest::newRow("two writes")
            << QStringList{QStringLiteral("write first"), QStringLiteral("write second")}
            << QStringLiteral("second");
        QTest::newRow("write, remove")
            << QStringList{QStringLiteral("write gone"), QStringLiteral("remove")} << QString();
        QTest::newRow("remove, write")
            << QStringList{QStringLiteral("remove"), QStringLiteral("write back")}
            << QStringLiteral("back");
        QStringList many;
        for (int i = 0; i < 20; ++i)
            many.append(QStringLiteral("write value %1").arg(i));
        QTest::newRow("twenty writes") << many << QStringLiteral("value 19");
    }

    void asynchronousCallsKeepTheirOrder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        // Starting from "old" means the rows with a remove only expect no entry if the remove
        // really took place.
        CredentialStore store(service);
        QCOMPARE(store.write(key, QStringLiteral("old")), CredentialStore::Result::Ok);

        QList<CredentialStore::Result> answers;
        QList<QThread *> threads;
        const auto done = [&](CredentialStore::Result result) {
            answers.append(result);
            threads.append(QThread::currentThread());
        };
        for (const QString &step : steps) {
            if (step == QLatin1String("remove"))
                store.remove(key, this, done);
            else
                store.write(key, step.mid(6), this, done);
        }
        // Right after the calls no answer has arrived, and pending() counts each request, 20 for
        // the last row.
        QVERIFY(answers.isEmpty());
        QCOMPARE(store.pending(), steps.size());

        // A synchronous read on a second object must already see the final value, even before the
        // first store's answers are delivered.
        CredentialStore reader(service);
        QString value;
        if (expected.isEmpty()) {
            QCOMPARE(reader.read(key, value), CredentialStore::Result::NotFound);
        } else {
            QCOMPARE(reader.read(key, value), CredentialStore::Result::Ok);
            QCOMPARE(value, expected);
        }

        // The answers are delivered only while the event loop runs, which QTRY_COMPARE does; each
        // one is Ok and arrives on the test's own thread.
        QTRY_COMPARE(answers.size(), steps.size());
        for (int i = 0; i < answers.size(); ++i) {
            QCOMPARE(answers.at(i), CredentialStore::Result::Ok);
            QCOMPARE(threads.at(i), QThread::currentThread());
        }
        QCOMPARE(store.pending(), 0);
        QVERIFY(store.available());
        QCOMPARE(store.remove(key), CredentialStore::Result::Ok);
    }

    // An answer whose context object is gone is dropped; the next one still comes.
    void answerNeedsItsContext()
    {
        CredentialStore store(service);
        auto *context = new QObject;
        bool dropped = true;
        // The write's context is deleted before its answer can arrive, so its callback must never
        // run.
        store.write(key, QStringLiteral("x"), context,
                    [&](CredentialStore::Result) { dropped = false; });
        delete context;
        bool answered = false;
        // The remove's answer is delivered after the write's, so by the time it arrives the
        // dropped write answer has been passed over.
        store.remove(key, this, [&](CredentialStore::Result) { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(dropped);
    }

    // At the end of the program no event loop runs: waitForPending() gives the answers still
    // to come at once, and only once.
    void waitForPendingGivesTheAnswers()
    {
        CredentialStore store(service);
        QStringList log;
        // The remove targets a key that was never written, and it still answers Ok.
        store.write(key, QStringLiteral("last words"), this, [&](CredentialStore::Result result) {
            log.append(QStringLiteral("write %1").arg(int(result)));
        });
        store.remove(QStringLiteral("never-written"), this, [&](CredentialStore::Result result) {
            log.append(QStringLiteral("remove %1").arg(int(result)));
        });
        // waitForPending() delivers both answers before it returns, in the order the calls were
        // made.
        QVERIFY(store.waitForPending(CredentialStore::timeoutMs));
        const QStringList expected{
            QStringLiteral("write %1").arg(int(CredentialStore::Result::Ok)),
            QStringLiteral("remove %1").arg(int(CredentialStore::Result::Ok))};
        QCOMPARE(log, expected);
        QCOMPARE(store.pending(), 0);
        QString value;
        QCOMPARE(store.read(key, value), CredentialStore::Result::Ok);
        QCOMPARE(value, QStringLiteral("last words"));
        // A short spell of event loop shows that neither answer is delivered a second time.
        QTest::qWait(100);
        QCOMPARE(log, expected);
        QCOMPARE(store.remove(key), CredentialStore::Result::Ok);
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_CredentialStore.moc"
