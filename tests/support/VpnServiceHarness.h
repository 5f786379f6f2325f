// Runs the real vpn-service for a test: a temporary application directory (into which the
// test writes small stand-in programs at the places the service runs them from), a
// temporary data folder, and a free port on 127.0.0.1. A test that needs the program's own
// folders (the service accepts openvpn's log only in the program data folder) names them
// instead. Add
//     add_dependencies(${TEST_TARGET} vpn-service)
// to the test's tst_NAME.cmake.
//
// Program places below the application directory:
//     openvpn/bin/openvpn, wireguard/bin/wireguard-service, killswitch, dns
//
// How the service ended is checked every time: ended by stop() it must exit with code 0,
// and it must never end of a signal the test did not send with kill() nor end on its own
// once it listened. Whatever went wrong fails the current test when the harness goes (or
// at once, through stop()'s result).
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class VpnServiceHarness
{
public:
    VpnServiceHarness() : m_base(QDir::tempPath() + QStringLiteral("/vpnsvc-XXXXXX"))
    {
        QDir().mkpath(applicationDir());
    }

    VpnServiceHarness(const QString &applicationDir, const QString &dataDir)
        : m_base(QDir::tempPath() + QStringLiteral("/vpnsvc-XXXXXX")),
          m_applicationDir(applicationDir), m_dataDir(dataDir)
    {
    }

    ~VpnServiceHarness()
    {
        stop();
        if (!m_problems.isEmpty())
            QTest::qFail(qPrintable(m_problems.join(QStringLiteral("; "))), __FILE__, __LINE__);
    }

    static QString servicePath() { return QStringLiteral(VARNEL_BINARY_DIR "/app/vpn-service"); }

    QString baseDir() const { return m_base.path(); }
    QString applicationDir() const
    {
        return m_applicationDir.isEmpty() ? m_base.path() + QStringLiteral("/app")
                                          : m_applicationDir;
    }
    QString dataDir() const
    {
        return m_dataDir.isEmpty() ? m_base.path() + QStringLiteral("/data") : m_dataDir;
    }
    QString configFolder() const { return dataDir() + QStringLiteral("/config"); }
    QString logFile() const { return dataDir() + QStringLiteral("/vpn-service.log"); }
    quint16 port() const { return m_port; }
    QString url() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_port); }

    // Full path of the program with that tag below the application directory.
    QString programPath(const QString &tag) const
    {
        if (tag == QLatin1String("openvpn"))
            return applicationDir() + QStringLiteral("/openvpn/bin/openvpn");
        if (tag == QLatin1String("wireguard-service"))
            return applicationDir() + QStringLiteral("/wireguard/bin/wireguard-service");
        return applicationDir() + QLatin1Char('/') + tag;
    }

    // Writes an executable script (mode 0755) for the tag.
    bool writeProgram(const QString &tag, const QByteArray &script) const
    {
        const QString path = programPath(tag);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(script);
        file.close();
        return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                   QFileDevice::ExeOther);
    }

    static quint16 freePort()
    {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0))
            return 0;
        return server.serverPort();
    }

    // Starts the service (on a new free port unless port is given) and waits until it
    // listens. extraArguments go after the folder and port options. The stand-in programs
    // are not started ahead unless extraArguments ask for it ("--tool-standby", "yes").
    bool start(quint16 port = 0, const QStringList &extraArguments = {})
    {
        stop();
        m_listening = false;
        m_endChecked = false;
        m_expectedSignal = 0;
        m_port = port ? port : freePort();
        const qint64 logSizeBefore = QFileInfo(logFile()).size();
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(servicePath(),
                        QStringList{QStringLiteral("--config"), writeEmptyConfig(),
                                    QStringLiteral("--app-dir"), applicationDir(),
                                    QStringLiteral("--data-dir"), dataDir(),
                                    QStringLiteral("--port"), QString::number(m_port),
                                    QStringLiteral("--tool-standby"), QStringLiteral("no")} +
                            extraArguments);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            if (m_process.state() != QProcess::Running)
                return false;
            QFile file(logFile());
            if (file.open(QIODevice::ReadOnly) && file.seek(qMax<qint64>(0, logSizeBefore)) &&
                file.readAll().contains("Listening on")) {
                m_listening = true;
                return true;
            }
            // Also notices a service that ended at once.
            if (m_process.waitForFinished(20))
                return false;
        }
        return false;
    }

    // Ends the service with SIGTERM (it then ends its programs) and waits for it. True when
    // this run of the service ended as it should (see above); otherwise the reason is kept
    // and reported by problems() and when the harness goes.
    bool stop()
    {
        const int problemsBefore = m_problems.size();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000)) {
                m_problems << QStringLiteral("vpn-service did not end within 10 s of SIGTERM");
                m_process.kill();
                m_process.waitForFinished(2000);
                m_endChecked = true;
            }
            checkEnd(true);
        } else {
            checkEnd(false);
        }
        return m_problems.size() == problemsBefore;
    }

    // Ends the service with SIGKILL, as a crash would, and waits for it: this end is not a
    // fault. True when it ended of that signal.
    bool kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_expectedSignal = SIGKILL;
        m_process.kill();
        if (!m_process.waitForFinished(5000))
            return false;
        return m_process.exitStatus() == QProcess::CrashExit && m_process.exitCode() == SIGKILL;
    }

    // What went wrong at the ends of the service so far; empty when nothing did.
    QStringList problems() const { return m_problems; }

    QProcess &process() { return m_process; }

    QString log() const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    // Notes a run of the service that ended other than it should. byStop: it ended on our
    // SIGTERM.
    void checkEnd(bool byStop)
    {
        if (m_endChecked)
            return;
        m_endChecked = true;
        if (m_process.error() == QProcess::FailedToStart)
            return;
        if (m_process.exitStatus() == QProcess::CrashExit) {
            if (m_process.exitCode() != m_expectedSignal)
                m_problems
                    << QStringLiteral("vpn-service ended of signal %1").arg(m_process.exitCode());
            return;
        }
        if (byStop && m_process.exitCode() != 0)
            m_problems << QStringLiteral("vpn-service ended with code %1 after SIGTERM")
                              .arg(m_process.exitCode());
        else if (!byStop && m_listening)
            m_problems << QStringLiteral("vpn-service ended on its own with code %1")
                              .arg(m_process.exitCode());
    }

    QString writeEmptyConfig() const
    {
        const QString path = m_base.path() + QStringLiteral("/vpn-service.conf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("# test configuration: everything comes from the command line\n");
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return path;
    }

    QTemporaryDir m_base;
    QString m_applicationDir;
    QString m_dataDir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_listening = false; // the current run got as far as listening
    bool m_endChecked = true; // the current run's end has been looked at
    int m_expectedSignal = 0; // sent by kill()
    QStringList m_problems;
};
