// What a wireguard-service run has set up, written down as it goes (atomically, root's
// file beside the resolver's saved state), so that a run killed without a chance to undo
// it is undone by whoever comes next: the next wireguard-service start, or vpn-service
// when it starts and whenever a wireguard-service run ends.
//
// The record names the run's process, its interface, the wireguard-go process serving
// it, the routes it added (as the "ip" arguments that remove them) and whether it
// switched the name servers. A normal end removes the record after undoing everything.
#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

class WireGuardRecord
{
public:
    // "/var/log/<application name>/wireguard.dat".
    static QString defaultPath();

    explicit WireGuardRecord(const QString &path = defaultPath());

    void start(pid_t owner, const QString &interfaceName);
    void setWireGuardGo(pid_t pid);
    void addRoute(const QString &removalArguments); // the words, one per line
    void setDnsSwitched(bool switched);
    // Writes the record; false (and why) when it could not.
    bool save(QString *error);
    void remove();

    // Undoes what the recorded run left, unless that run still lives. Returns false only
    // when something could not be undone; messages say what was done.
    static bool cleanUp(const QString &path, QStringList *messages);

private:
    QString m_path;
    pid_t m_owner = 0;
    pid_t m_wireGuardGo = 0;
    QString m_interfaceName;
    QStringList m_routes;
    bool m_dnsSwitched = false;
};
