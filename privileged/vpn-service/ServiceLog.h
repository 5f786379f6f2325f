// The service's log file: every Qt message line goes there with a time stamp and a level.
#pragma once

#include <QString>

class ServiceLog
{
public:
    // Opens (appends to) the log file without following a symbolic link and installs the
    // message handler. Until then, and when opening fails, lines go to standard error.
    static bool open(const QString &path, QString *error);
    static void close();
};
