#include "wireguard-service/WireGuardGoProcess.h"

#include <csignal>
#include <sys/prctl.h>

WireGuardGoProcess::WireGuardGoProcess(QObject *parent) : QProcess(parent)
{
    setObjectName(QStringLiteral("WireGuardGoProcess"));
}

void WireGuardGoProcess::setupChildProcess()
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}
