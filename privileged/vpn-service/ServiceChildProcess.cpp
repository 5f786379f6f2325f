/*
 * Runs a service program as a QProcess with a fixed environment, the root folder as working
 * directory and its error output merged into standard output. Before exec the child gets a session
 * of its own, which is the group signalGroup reaches, and a program marked as started ahead also
 * gets the lowest priority until runAtNormalPriority restores it.
 */
#include "vpn-service/ServiceChildProcess.h"

#include "common/ObjectLog.h"

#include <QDebug>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

ServiceChildProcess::ServiceChildProcess(QObject *parent) : QProcess(parent)
{
    setObjectName(QStringLiteral("ServiceChildProcess"));
    // A fresh environment replaces the service's own entirely, so the program sees only these two
    // variables.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    setProcessEnvironment(environment);
    setWorkingDirectory(QStringLiteral("/"));
    setProcessChannelMode(QProcess::MergedChannels);
}

void ServiceChildProcess::signalGroup(int signalNumber)
{
    const qint64 id = processId();
    if (id > 0) {
        ::kill(-pid_t(id), signalNumber);
        ::kill(pid_t(id), signalNumber);
    }
}

void ServiceChildProcess::runAtNormalPriority()
{
    const qint64 id = processId();
    if (id > 0 && ::setpriority(PRIO_PROCESS, id_t(id), 0) != 0)
        ObjectLog::warning(this) << "Cannot raise the priority of " << id << ": "
                                 << std::strerror(errno);
}

void ServiceChildProcess::setupChildProcess()
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    ::setsid();
    ::umask(022);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    // Nice value 19 is the lowest priority, set for the child alone before exec.
    if (m_startedAhead)
        ::setpriority(PRIO_PROCESS, 0, 19);
}
