// Talks to the installer's maintenance tool: asks it for updates ("--checkupdates") and
// starts it in update mode ("--updater").
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>

class Update : public QObject
{
    Q_OBJECT

public:
    // `toolPath` overrides the maintenance tool beside the program (empty: the installed one).
    explicit Update(QObject *parent = nullptr, const QString &toolPath = QString());

    static constexpr int checkTimeoutMs = 20000;
    // A check process still running after this time is killed (default checkTimeoutMs).
    void setCheckTimeout(int milliseconds) { m_checkTimeout = milliseconds; }

    bool enabled() const { return m_enabled; }
    void setDisabled() { m_enabled = false; }
    QString toolPath() const { return m_toolPath; }

    void check();
    void updateApp();

signals:
    void newVersionIsAvailable(QString newVersion);
    void appUpdated();

protected slots:
    void checkForUpdatesProcessFinished();

private:
    QPointer<QProcess> m_process;
    bool m_enabled = true;
    int m_checkTimeout = checkTimeoutMs;
    QString m_toolPath;
};
