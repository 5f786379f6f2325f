// The resolver switch shared by the dns tool and wireguard-service, on a resolver file in
// a temporary folder (no root needed): what was there comes back in every layout, a
// killed run's change is put back by the next one, nothing saved means nothing changes,
// and a damaged or hostile state is refused without losing anything.
#include "ResolverStateSamples.h"
#include "common/ResolverSwitch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kUserContent = "nameserver 192.0.2.53\nsearch lan\n";
const QList<QHostAddress> kVpnServers{QHostAddress(QStringLiteral("10.8.0.1")),
                                      QHostAddress(QStringLiteral("fd00:8::1"))};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

} // namespace

class TestResolverSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchAndRestore_data();
    void switchAndRestore();
    void killedRunIsPutBackByTheNext();
    void restoreWaitsForASwitchInProgress();
    void nothingSavedChangesNothing();
    void ownFileWithoutStateIsNotSaved();
    void damagedStateLosesNothing_data();
    void damagedStateLosesNothing();
    void temporaryLinkIsNotFollowed();

private:
    QString describe() const;
    ResolverSwitch makeSwitch() const;

    QTemporaryDir *m_dir = nullptr;
    QString m_resolvConf;
    QString m_dataFile;
};

void TestResolverSwitch::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_resolvConf = m_dir->filePath(QStringLiteral("resolv.conf"));
    m_dataFile = m_dir->filePath(QStringLiteral("data/dns.dat"));
}

void TestResolverSwitch::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

ResolverSwitch TestResolverSwitch::makeSwitch() const
{
    return ResolverSwitch(m_dataFile, m_resolvConf);
}

// Kind, target or content, and mode of the resolver file.
QString TestResolverSwitch::describe() const
{
    struct stat st;
    if (::lstat(QFile::encodeName(m_resolvConf).constData(), &st) != 0)
        return QStringLiteral("absent");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(m_resolvConf);
    return QStringLiteral("file %1 mode %2")
        .arg(QString::fromUtf8(readFile(m_resolvConf)))
        .arg(st.st_mode & 07777, 0, 8);
}

void TestResolverSwitch::switchAndRestore_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("file") << "file";
    QTest::newRow("link") << "link";
    QTest::newRow("absent") << "absent";
}

void TestResolverSwitch::switchAndRestore()
{
    QFETCH(QString, layout);
    if (layout == QLatin1String("file")) {
        QVERIFY(writeFile(m_resolvConf, kUserContent));
        QVERIFY(QFile::setPermissions(m_resolvConf, QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ReadGroup));
    } else if (layout == QLatin1String("link")) {
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("managed")), kUserContent));
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("managed")), m_resolvConf));
    }
    const QString original = describe();

    ResolverSwitch resolver = makeSwitch();
    QString error;
    QVERIFY2(resolver.switchToServers(kVpnServers, &error), qPrintable(error));
    QCOMPARE(readFile(m_resolvConf),
             ResolverSwitch::marker() + "nameserver 10.8.0.1\nnameserver fd00:8::1\n");
    QVERIFY(resolver.hasSavedState());
    QCOMPARE(QFile::permissions(m_dataFile) & 0x0077, QFileDevice::Permissions());

    // A reconnection switches again; the saved state stays the user's own.
    QVERIFY2(resolver.switchToServers({QHostAddress(QStringLiteral("10.9.0.1"))}, &error),
             qPrintable(error));
    QVERIFY(readFile(m_resolvConf).endsWith("\nnameserver 10.9.0.1\n"));

    QVERIFY2(resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error), qPrintable(error));
    QCOMPARE(describe(), original);
    QVERIFY(!resolver.hasSavedState());
    if (layout == QLatin1String("link"))
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("managed"))), kUserContent);
}

void TestResolverSwitch::killedRunIsPutBackByTheNext()
{
    QVERIFY(writeFile(m_resolvConf, kUserContent));
    QString error;
    {
        ResolverSwitch killed = makeSwitch();
        QVERIFY(killed.switchToServers(kVpnServers, &error));
        // The run ends here without restoring, as a killed process would.
    }
    QVERIFY(readFile(m_resolvConf) != kUserContent);
    ResolverSwitch next = makeSwitch();
    QVERIFY(next.hasSavedState());
    QVERIFY2(next.restore(ResolverSwitch::Restore::SavedStateOnly, &error), qPrintable(error));
    QCOMPARE(readFile(m_resolvConf), kUserContent);
    QVERIFY(!next.hasSavedState());
}

// Two processes share the saved state (a killed wireguard-service's clean-up restores
// while a new run switches). A switch that found the state saved and is about to write the
// tunnel's servers holds the lock: a restore waits for it. Before, the restore removed the
// saved state in between, and the tunnel's servers stayed with nothing saved to go back to.
void TestResolverSwitch::restoreWaitsForASwitchInProgress()
{
    QVERIFY(writeFile(m_resolvConf, kUserContent));
    QString error;
    ResolverSwitch first = makeSwitch();
    QVERIFY(first.switchToServers(kVpnServers, &error));

    // The switch in progress, as another process: holds the lock, the state is saved.
    const int lock = ::open(QFile::encodeName(m_dataFile + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX), 0);
    const pid_t restorer = ::fork();
    if (restorer == 0) {
        ::close(lock); // the parent's hold on the lock is not this process's
        ResolverSwitch clean = makeSwitch();
        QString childError;
        ::_exit(clean.restore(ResolverSwitch::Restore::SavedStateOnly, &childError) ? 0 : 1);
    }
    QVERIFY(restorer > 0);
    QTest::qWait(300);
    int status = 0;
    const bool waiting = ::waitpid(restorer, &status, WNOHANG) == 0;
    // The switch goes on: it writes the tunnel's servers, the state is still the user's.
    QVERIFY(writeFile(m_resolvConf, ResolverSwitch::marker() + "nameserver 10.9.0.1\n"));
    ::close(lock);
    if (waiting)
        QCOMPARE(::waitpid(restorer, &status, 0), restorer);
    QVERIFY(waiting);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The restore came after the switch: the user's own servers are back.
    QCOMPARE(readFile(m_resolvConf), kUserContent);
    QVERIFY(!first.hasSavedState());
}

void TestResolverSwitch::nothingSavedChangesNothing()
{
    QString error;
    for (const QByteArray &content : {kUserContent, ResolverSwitch::marker() + kUserContent}) {
        QVERIFY(writeFile(m_resolvConf, content));
        const QString before = describe();
        ResolverSwitch resolver = makeSwitch();
        QVERIFY(resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error));
        QCOMPARE(describe(), before);
        QVERIFY(resolver.switchToServers({}, &error));
        QCOMPARE(describe(), before);
        QVERIFY(!resolver.hasSavedState());
    }
}

void TestResolverSwitch::ownFileWithoutStateIsNotSaved()
{
    // Saving our own file would make it the "user" configuration for good.
    const QByteArray ours = ResolverSwitch::marker() + "nameserver 10.8.0.1\n";
    QVERIFY(writeFile(m_resolvConf, ours));
    ResolverSwitch resolver = makeSwitch();
    QString error;
    QVERIFY(!resolver.switchToServers(kVpnServers, &error));
    QVERIFY(error.contains(QStringLiteral("our own")));
    QCOMPARE(readFile(m_resolvConf), ours);
    QVERIFY(!resolver.hasSavedState());
}

void TestResolverSwitch::damagedStateLosesNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    for (const auto &sample : ResolverStateSamples::damaged())
        QTest::newRow(sample.first) << sample.second;
}

void TestResolverSwitch::damagedStateLosesNothing()
{
    QFETCH(QByteArray, data);
    QVERIFY(writeFile(m_resolvConf, kUserContent));
    ResolverSwitch resolver = makeSwitch();
    QString error;
    QVERIFY(resolver.switchToServers(kVpnServers, &error));
    const QByteArray switched = readFile(m_resolvConf);
    QVERIFY(writeFile(m_dataFile, data));
    QVERIFY(!resolver.restore(ResolverSwitch::Restore::OrSystemDefault, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!resolver.switchToServers(kVpnServers, &error));
    QCOMPARE(readFile(m_dataFile), data);
    QCOMPARE(readFile(m_resolvConf), switched);
}

void TestResolverSwitch::temporaryLinkIsNotFollowed()
{
    // A link planted where the new file is written first must not redirect the write.
    QVERIFY(writeFile(m_resolvConf, kUserContent));
    const QString victim = m_dir->filePath(QStringLiteral("victim"));
    QVERIFY(writeFile(victim, "untouched\n"));
    const QString temporary =
        m_dir->filePath(QStringLiteral(".resolv.conf.%1.tmp").arg(::getpid()));
    QVERIFY(QFile::link(victim, temporary));
    ResolverSwitch resolver = makeSwitch();
    QString error;
    QVERIFY2(resolver.switchToServers(kVpnServers, &error), qPrintable(error));
    QCOMPARE(readFile(victim), QByteArray("untouched\n"));
    QVERIFY(resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error));
    QCOMPARE(readFile(m_resolvConf), kUserContent);
}

QTEST_GUILESS_MAIN(TestResolverSwitch)
#include "tst_ResolverSwitch.moc"
