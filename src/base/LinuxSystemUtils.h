#pragma once

#include <QString>

// Queries of the running Linux system.
class LinuxSystemUtils
{
public:
    LinuxSystemUtils() = delete;

    // The kernel release; empty when the call fails.
    static QString uname();
    // Asks `which` for the program and tells whether the file it names exists.
    static bool executableExists(const QString &name);
    // True when `systemctl is-active NAME` answers "active" in time.
    static bool systemServiceIsRunning(const QString &name);
};
