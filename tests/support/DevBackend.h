// Runs the local development backend (tools/backend/devbackend.py) for one test program,
// on a free loopback port with a CA of its own, and points the API client at it.
#pragma once

#include "base/NetworkUtils.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

class DevBackend
{
public:
    // Stopping here keeps a test that returns early on a failed check from leaving the python
    // process running.
    ~DevBackend() { stop(); }

    // Starts the backend with the given feed text; false (with a reason) when it did not.
    bool start(const QByteArray &feed, QString *reason)
    {
        if (!m_dir.isValid()) {
            *reason = "no temporary folder";
            return false;
        }
        writeFeed(feed);
        // python3 from /usr/bin is preferred; the search falls back to PATH only when it is not
        // there.
        QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
        if (python.isEmpty())
            python = QStandardPaths::findExecutable("python3");
        m_process.setProgram(python);
        // Port 0 lets the backend pick a free port, which it reports on its first output line.
        m_process.setArguments({QStringLiteral(VARNEL_SOURCE_DIR "/tools/backend/devbackend.py"),
                                "--dir", m_dir.path(), "--port", "0", "--feed", feedPath(),
                                "--api-key", NetworkUtils::apiKey(), "--feedback-key",
                                NetworkUtils::apiKey2()});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000)) {
            *reason = "python3 did not start";
            return false;
        }
        QByteArray line;
        // readLine may return part of a line, so output is gathered until it ends in a newline;
        // each wait allows 20 s.
        while (!line.endsWith('\n')) {
            if (!m_process.waitForReadyRead(20000)) {
                *reason =
                    "backend did not start: " + QString::fromUtf8(m_process.readAllStandardError());
                return false;
            }
            line += m_process.readLine();
        }
        const QByteArray prefix = "listening on 127.0.0.1:";
        if (!line.startsWith(prefix)) {
            *reason = "unexpected first line: " + QString::fromUtf8(line);
            return false;
        }
        m_port = line.mid(prefix.size()).trimmed().toInt();
        const QString host = QString("127.0.0.1:%1").arg(m_port);
        // All three service hosts point at the backend and the CA file in its folder is set,
        // before start reports success.
        NetworkUtils::setServiceHosts(host, host, host);
        NetworkUtils::setCaCertificateFile(caPath());
        return m_port > 0;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            // SIGTERM comes first, and SIGKILL only if the backend has not ended within 5 s.
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    void writeFeed(const QByteArray &feed)
    {
        QFile file(feedPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(feed);
    }

    // Accounts of the backend (users.json); takes effect at the next start.
    void writeUsers(const QJsonObject &users)
    {
        QFile file(m_dir.filePath("users.json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(users).toJson());
    }

    int port() const { return m_port; }
    QString dir() const { return m_dir.path(); }
    QString caPath() const { return m_dir.filePath("dev-ca.pem"); }
    QString feedPath() const { return m_dir.filePath("feed.xml"); }
    QString url(const QString &path) const
    {
        return QString("https://127.0.0.1:%1%2").arg(m_port).arg(path);
    }

    // Sets how the backend answers one path ("normal", "slow", "fail", "malformed",
    // "empty", "nul", "body"); true when the backend took it.
    bool control(const QString &path, const QString &mode, const QJsonObject &extra = {})
    {
        // path and mode are inserted after extra, so they replace any keys of the same name in it.
        QJsonObject object = extra;
        object.insert("path", path);
        object.insert("mode", mode);
        return post("/_control", QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    // Posts an empty JSON object to the reset path.
    bool reset() { return post("/_control/reset", "{}"); }

    // The received feedback requests, oldest first: each the folder with its files.
    QStringList feedbackFolders() const
    {
        QDir folder(m_dir.filePath("feedback"));
        QStringList result;
        // Sorted by name; the list is empty while no feedback folder exists.
        for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            result.append(folder.filePath(name));
        return result;
    }

private:
    // Blocks in the event loop of QSignalSpy::wait for up to 10 s; success needs the finished
    // signal and no network error.
    bool post(const QString &path, const QByteArray &body)
    {
        QNetworkAccessManager manager;
        // Needs start to have run, since url() uses the port that start read.
        QNetworkRequest request{QUrl(url(path))};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        NetworkUtils::applyServiceTlsConfiguration(request);
        QNetworkReply *reply = manager.post(request, body);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        const bool ok = finished.wait(10000) && reply->error() == QNetworkReply::NoError;
        // The reply is deleted here, before the local manager goes out of scope.
        delete reply;
        return ok;
    }

    // The temporary folder passed as --dir; feed.xml, users.json, dev-ca.pem and feedback are
    // looked up in it, and it is removed with the object.
    QTemporaryDir m_dir;
    QProcess m_process;
    // 0 until start reads the port from the backend's first line.
    int m_port = 0;
};
