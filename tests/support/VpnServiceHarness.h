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
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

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

    ~VpnServiceHarness() { stop(); }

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
                file.readAll().contains("Listening on"))
                return true;
            // Also notices a service that ended at once.
            if (m_process.waitForFinished(20))
                return false;
        }
        return false;
    }

    // Ends the service with SIGTERM (it then ends its programs) and waits for it.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    QProcess &process() { return m_process; }

    QString log() const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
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
};
