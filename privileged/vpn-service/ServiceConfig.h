// Settings of the service: listening port, application and data folders and the users who
// may connect. Read from a small "Key = value" file and from command-line options, which
// win over the file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <sys/types.h>

class ServiceConfig
{
public:
    ServiceConfig();

    static QString defaultConfigFile();
    static QString usage();

    // Reads the options (without the program name), the configuration file they name (or
    // the default one, which may be missing) and checks the result. False with an error
    // text on any fault; helpRequested is set for --help.
    bool load(const QStringList &arguments, QString *error, bool *helpRequested);

    // Reads "Key = value" lines; unknown keys and malformed lines are errors.
    bool parseText(const QByteArray &text, QString *error);

    quint16 port() const { return m_port; }
    QString applicationDir() const { return m_applicationDir; }
    QString dataDir() const { return m_dataDir; }
    QString configFolder() const { return m_dataDir + QStringLiteral("/config"); }
    QString privateFolder() const { return m_dataDir + QStringLiteral("/private"); }
    QString logFile() const { return m_dataDir + QStringLiteral("/vpn-service.log"); }
    QString allowedGroup() const { return m_allowedGroup; }
    QStringList allowedUsers() const { return m_allowedUsers; }
    // The allowed group's id, or -1 when none is set or it does not exist.
    gid_t allowedGid() const { return m_allowedGid; }
    // Whether the killswitch and dns tools are started ahead, each waiting for its command.
    bool toolStandby() const { return m_toolStandby; }
    // Problems found while resolving users and groups (not fatal), for the log.
    QStringList warnings() const { return m_warnings; }

    // Root and the service's own user are always allowed; others when listed or members of
    // the allowed group (checked at every call, so group changes apply at once).
    bool isAllowedUser(uid_t uid) const;

private:
    bool setValue(const QString &key, const QString &value, QString *error);
    bool finish(QString *error);

    quint16 m_port;
    QString m_applicationDir;
    QString m_dataDir;
    QString m_allowedGroup;
    QStringList m_allowedUsers;
    gid_t m_allowedGid;
    bool m_toolStandby;
    QList<uid_t> m_allowedUids;
    QStringList m_warnings;
};
