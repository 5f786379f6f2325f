#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

// The local TLS tunnel of the Stealth protocol: writes stunnel's configuration from the
// built-in template, runs stunnel as a child process of this user and reports when it
// accepted the configuration. Stopping never waits: the ended program is collected when
// it is gone, and a start while it is still going waits for that.
class Stunnel : public QObject
{
    Q_OBJECT

public:
    explicit Stunnel(QObject *parent = nullptr);
    ~Stunnel() override;

    bool start(const QString &host);
    void stop();
    bool writeConfigFile(const QString &host);

    static QString appFileName();
    static QString appFileNamePath();
    static QString confFileName();
    static QString confFileNamePath();

signals:
    void started(bool success);
    // stunnel could not be run, or ended without being asked to (before or after it was
    // ready); the reason is a text for the user.
    void failed(const QString &reason);
    void finished();

private slots:
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onErrorOccurred(QProcess::ProcessError error);
    void onReadyRead();

private:
    QProcess *newProcess();
    void launch();

    QProcess *m_process = nullptr;
    // Stopped programs not yet gone; a start waits for them (they hold the local port).
    int m_ending = 0;
    bool m_launchPending = false;
    bool m_ready = false;
};
