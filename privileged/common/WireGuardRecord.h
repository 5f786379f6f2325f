// What a run of a tunnel program has set up, written down as it goes (atomically, in a
// file of root's), so that a run killed without a chance to undo it is undone by whoever
// comes next. wireguard-service keeps its record beside the resolver's saved state: the
// next wireguard-service start undoes a killed run, and so does vpn-service when it starts
// and whenever a wireguard-service run ends. vpn-service keeps one for each openvpn run
// with the host routes openvpn adds outside the tunnel (HostRouteGuard).
//
// The record names the run's process and program, its interface, the wireguard-go process
// serving it, the routes it added (as the "ip" arguments that remove them) and whether it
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
    QString path() const { return m_path; }

    // program: the run's program, whose name its living process carries. An interface is
    // optional for runs of other programs than wireguard-service.
    void start(pid_t owner, const QString &interfaceName,
               const QString &program = wireGuardServiceProgram());
    void setOwner(pid_t owner);
    void setWireGuardGo(pid_t pid);
    void addRoute(const QString &removalArguments); // the words, one per line
    void setDnsSwitched(bool switched);

    // The record as written, and read back: parse takes what a record file holds and
    // refuses (with the reason) anything this class would not have written; route
    // removals of another shape are dropped.
    QByteArray toJson() const;
    bool parse(const QByteArray &data, QString *error);
    bool operator==(const WireGuardRecord &other) const;

    static QString wireGuardServiceProgram();
    // Writes the record; false (and why) when it could not.
    bool save(QString *error);
    void remove();

    // Undoes what the recorded run left, unless that run still lives. Returns false only
    // when something could not be undone; messages say what was done.
    static bool cleanUp(const QString &path, QStringList *messages);

private:
    QString m_path;
    pid_t m_owner = 0;
    QString m_program = wireGuardServiceProgram();
    pid_t m_wireGuardGo = 0;
    QString m_interfaceName;
    QStringList m_routes;
    bool m_dnsSwitched = false;
};
