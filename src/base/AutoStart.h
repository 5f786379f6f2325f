// The desktop autostart entry that starts the program at login: a copy of the desktop
// file the installer places beside the program, in ~/.config/autostart.
#pragma once

#include <QString>

class AutoStart
{
public:
    static bool enabled();
    // Adds or removes the entry; returns whether the entry exists afterwards.
    static bool setEnabled(bool enable);

    static QString autostartFilePath();
    static QString templateFilePath();
};
