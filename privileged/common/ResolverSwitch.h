// Switches the system's name resolution to given servers and restores what was there.
// Used by the dns tool and by wireguard-service; both keep the saved state in the same
// data file, so whichever restores first puts back the user's own configuration.
//
// Before the first switch the previous state is saved in the data file (written
// atomically), and every restore reads it back, so a crash at any point leaves either the
// old configuration or a data file from which the next restore brings it back. A switch
// and a restore hold a lock beside the data file (released by the kernel when a process is
// killed), so that one process's restore cannot remove the saved state between another's
// check for it and its switch: that would leave the tunnel's servers with nothing saved.
//
// Two ways of switching: when systemd-resolved runs and serves /etc/resolv.conf, the
// servers go onto the link that routes to them (resolvectl); otherwise /etc/resolv.conf
// itself is replaced (also when another manager links it), and the old file or link is put
// back afterwards.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class ResolverSwitch
{
public:
    enum class Restore
    {
        SavedStateOnly, // without a saved state nothing changes
        OrSystemDefault // without one, a file of ours left behind becomes the system default
    };

    ResolverSwitch(const QString &dataFilePath, const QString &resolvConfPath);

    // "/var/log/<application name>/dns.dat".
    static QString defaultDataFilePath();
    static QByteArray marker();

    // Saves the present configuration (unless a saved one exists already: the user's own
    // stays saved across reconnections) and switches to the servers. No servers: nothing
    // changes.
    bool switchToServers(const QList<QHostAddress> &servers, QString *error);
    bool hasSavedState() const;
    // Puts back the saved state and removes it.
    bool restore(Restore mode, QString *error);

    // What was done since the last call, one line each, for the caller's log.
    QStringList takeMessages();

private:
    // The lock's descriptor (-1 when it could not be taken; the step goes on without it).
    int lockState();
    bool switchLocked(const QList<QHostAddress> &servers, QString *error);
    bool restoreLocked(Restore mode, QString *error);
    bool resolvedServesResolvConf() const;
    bool captureFileState(QJsonObject *state, QString *error) const;
    bool saveState(const QJsonObject &state, QString *error);
    bool loadState(QJsonObject *state, QString *error) const;
    bool removeState(QString *error);
    bool writeServersFile(const QList<QHostAddress> &servers, QString *error);
    bool restoreFileState(const QJsonObject &state, QString *error);
    bool restoreSystemDefault(QString *error);
    bool switchResolved(const QList<QHostAddress> &servers, QString *error);
    bool restoreResolved(const QJsonObject &state, QString *error);
    QString linkInterfaceFor(const QHostAddress &server);
    bool runTool(const QString &name, const QStringList &arguments, QString *output = nullptr);

    QString m_dataFilePath;
    QString m_resolvConfPath;
    QStringList m_messages;
};
