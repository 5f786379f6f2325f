#pragma once

#include <QString>

// The filtering DNS proxy program delivered under the application directory; the client
// only asks whether it runs.
class DnsProxyProcess
{
public:
    DnsProxyProcess() = delete;

    static QString execPath();
    static bool isRunning();
};
