// The service's log file: every Qt message line goes there with a time stamp and a level.
#pragma once

#include <QString>
#include <sys/types.h>

class ServiceLog
{
public:
    // Opens (appends to) the log file without following a symbolic link and installs the
    // message handler. Until then, and when opening fails, lines go to standard error.
    // The file names users and servers: it is readable by root and the group (mode 0640
    // with that group) or, without a group (-1), by root alone (0600).
    static bool open(const QString &path, gid_t readerGroup, QString *error);
    static void close();
};
