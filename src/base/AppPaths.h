#pragma once

#include <QString>

// Where the program's files live: the per-user data folder and the program data path
// that the privileged service writes to.
class AppPaths
{
public:
    enum Property
    {
        Dns = 0,
        Installation = 1,
        VpnService = 2,
        NetworkTool = 3,
        OpenVpnService = 4,
        PostInstall = 5,
        PostUninstall = 6,
        WireGuardService = 7,
        Reserved8 = 8,
        Reserved9 = 9,
        Reserved10 = 10,
    };

    AppPaths() = delete;

    // Qt's writable application data location; computed once, so call it only after the
    // application and organisation names are set.
    static QString userAppDataLogDir();
    // "/var/log/<application name>".
    static QString programDataPath();
    static QString logDataPath();
    static QString dnsDataFileNamePath();
    static QString logBaseNameDataPath(const QString &baseName);
    static QString configDirInProgramDataPath();
    static QString logPropertyDataPath(int property);
};
