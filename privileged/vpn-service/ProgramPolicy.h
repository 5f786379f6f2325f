// What the service agrees to run: four programs at fixed places below the application
// directory, each with the argument shapes its client really sends. Configuration files
// named in the arguments are read once, checked and handed on as private copies.
#pragma once

#include "vpn-service/ServiceConfig.h"

#include <QString>
#include <QStringList>
#include <sys/types.h>

class ProgramPolicy
{
public:
    struct Launch
    {
        QString tag;
        QString program;
        QStringList arguments;
        QStringList privateFiles; // removed when the program has ended
    };

    explicit ProgramPolicy(const ServiceConfig &config);

    // The tags of the programs the service runs.
    static QStringList tags();
    // Full path of the program with that tag (empty for an unknown tag).
    QString programPath(const QString &tag) const;

    // words: program path and arguments as the client sent them. peerUid: the user who
    // asked; files named in the arguments must belong to that user (or the user is root).
    bool check(const QStringList &words, uid_t peerUid, Launch *launch, QString *error) const;

private:
    bool checkOpenVpn(const QStringList &arguments, uid_t peerUid, Launch *launch,
                      QString *error) const;
    bool checkWireGuard(const QStringList &arguments, uid_t peerUid, Launch *launch,
                        QString *error) const;
    static bool checkKillSwitch(const QStringList &arguments, QString *error);
    static bool checkDns(const QStringList &arguments, QString *error);
    bool readUserFile(const QString &path, uid_t peerUid, QByteArray *data, QString *error) const;
    bool privateCopy(const QString &tag, const QByteArray &data, QString *path,
                     QString *error) const;

    ServiceConfig m_config;
};
