#include "vpn/TiedProcess.h"

#include <csignal>
#include <sys/prctl.h>

TiedProcess::TiedProcess(QObject *parent) : QProcess(parent)
{
    setObjectName(QStringLiteral("TiedProcess"));
}

void TiedProcess::setupChildProcess()
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}
