#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program as separate processes, each with the same private home, runtime
// and data folders, and checks what a user sees: one instance, a second start that ends
// at once with code 0 after waking the first, and no lock left behind by a crash that
// blocks the next start.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    QString logFolder() const
    {
        return m_home.filePath(QStringLiteral("data/VPN/Varnel VPN/logs"));
    }

    QString allLogs() const
    {
        QString text;
        const QDir dir(logFolder());
        for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QProcess *start()
    {
        auto *process = new QProcess(this);
        process->setProcessEnvironment(environment());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(VARNEL_PROGRAM), QStringList());
        return process;
    }

    // Ends the program with SIGTERM; it must end in order, with code 0, never of a signal
    // (a failure of the current test otherwise).
    static void stop(QProcess *process)
    {
        QString problem;
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                problem = QStringLiteral("the program did not end within 5 s of SIGTERM");
                process->kill();
            }
            process->waitForFinished();
        }
        if (problem.isEmpty() && process->exitStatus() == QProcess::CrashExit)
            problem = QStringLiteral("the program ended of signal %1").arg(process->exitCode());
        else if (problem.isEmpty() && process->exitCode() != 0)
            problem = QStringLiteral("the program ended with code %1").arg(process->exitCode());
        process->deleteLater();
        if (!problem.isEmpty())
            QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QDir runtime(m_home.path());
        QVERIFY(runtime.mkpath(QStringLiteral("runtime")));
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }

    void secondStartSignalsFirst()
    {
        QProcess *first = start();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            allLogs().contains(QStringLiteral("\tinfo\tApplication: Started on ")), 10000);

        QProcess *second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(
            allLogs().contains(QStringLiteral("Application: Message to show app on top")), 5000);
        QCOMPARE(first->state(), QProcess::Running);
        // The second start wrote no log of its own: one file only.
        QCOMPARE(QDir(logFolder()).entryList({QStringLiteral("*.log")}, QDir::Files).size(), 1);
        stop(first);
        delete second;
        QVERIFY(allLogs().contains(QStringLiteral("Application: Stopped")));
    }

    void staleLockDoesNotBlock()
    {
        // A lock that names a process that no longer exists, as a crash leaves it.
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForFinished());
        const qint64 deadPid = gone.processId() ? gone.processId() : 999999;

        const QString runtime = m_home.filePath(QStringLiteral("runtime"));
        const QDir dir(runtime);
        // Find the name the program uses by starting and killing it hard.
        QProcess *crashed = start();
        QVERIFY(crashed->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!dir.entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty(),
                                 10000);
        crashed->kill();
        QVERIFY(crashed->waitForFinished());
        crashed->deleteLater();
        const QStringList locks = dir.entryList({QStringLiteral("*.lock")}, QDir::Files);
        QCOMPARE(locks.size(), 1);
        QVERIFY(QFile::exists(dir.filePath(locks.first())));

        // Also point it at a pid that is certainly gone.
        QFile lock(dir.filePath(locks.first()));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QList<QByteArray> fields = lock.readAll().split('\n');
        lock.close();
        QVERIFY(fields.size() >= 3);
        fields[0] = QByteArray::number(deadPid);
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(fields.join('\n'));
        lock.close();

        QProcess *next = start();
        QVERIFY(next->waitForStarted());
        QTest::qWait(1500);
        QCOMPARE(next->state(), QProcess::Running);

        QProcess *second = start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        delete second;
        stop(next);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
