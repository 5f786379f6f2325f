// The host routes an openvpn run adds outside the tunnel stay when openvpn is killed: the
// server's route through the old gateway that Stealth asks for ("route SERVER
// 255.255.255.255 net_gateway", so that stunnel's connection stays outside the tunnel),
// and the one to a numeric remote that redirect-gateway adds. Only openvpn's own tear-down
// removes them, and the tunnel device that takes the other routes along is not theirs.
//
// So before openvpn runs, those host routes of its checked configuration that the main
// table does not hold yet are written into a record of the run (WireGuardRecord, one file
// per run in the service's private folder), as the "ip" arguments that remove exactly the
// route openvpn adds. When the run ends, whatever of them is still there is removed; after
// vpn-service itself was killed, the next start does it for every run that has ended. A
// route that was there before the run is never recorded, so it survives.
#pragma once

#include "common/WireGuardRecord.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class HostRouteGuard
{
public:
    // folder: root's private folder that holds the records.
    explicit HostRouteGuard(const QString &folder);

    // Undoes the records of ended runs that are not this service's (a killed service's).
    void cleanUp();
    // arguments: openvpn's command line as the service starts it (with --config COPY).
    void runStarting(int id, const QStringList &arguments);
    void runStarted(int id, qint64 pid);
    // Removes what is left of the run's host routes; then cleanUp.
    void runEnded(int id);

    // The "ip" arguments (one word a line) that remove the host routes the checked
    // configuration asks openvpn to add outside the tunnel, given the main table as
    // "ip -4 route show table main" prints it. Routes the table holds already are left out.
    static QStringList removals(const QByteArray &config, const QString &mainTable);
    // The main table in that form ("DESTINATION[/BITS] [via GATEWAY] [dev NAME]" a line,
    // "unreachable " before a route that refuses), from the kernel's own listing of it,
    // /proc/net/route, which costs no program start. Lines of any other shape are skipped.
    static QString mainTableFromKernel(const QByteArray &procNetRoute);

private:
    void log(const QString &text) const;
    QString recordPath(int id) const;

    QString m_folder;
    QHash<int, WireGuardRecord> m_runs;
};
