/*
 * Answers questions about the running Linux system, either through the kernel's uname call or by
 * running the programs which and systemctl and reading what they print, with each wait capped at
 * thirty seconds.
 */
#include "base/LinuxSystemUtils.h"

#include <QFileInfo>
#include <QProcess>

#include <sys/utsname.h>

namespace {
constexpr int processTimeoutMs = 30000;
}

QString LinuxSystemUtils::uname()
{
    struct utsname info;
    if (::uname(&info) != 0)
        return QString();
    return QString::fromLocal8Bit(info.release);
}

bool LinuxSystemUtils::executableExists(const QString &name)
{
    QProcess process;
    process.start(QStringLiteral("which"), {name});
    // The result of the wait is not checked, so on a time-out whatever the program has printed so
    // far is still read.
    process.waitForFinished(processTimeoutMs);
    const QString path = QString::fromLocal8Bit(process.readAllStandardOutput()).simplified();
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool LinuxSystemUtils::systemServiceIsRunning(const QString &name)
{
    QProcess process;
    process.start(QStringLiteral("systemctl"), {QStringLiteral("is-active"), name});
    if (!process.waitForFinished(processTimeoutMs))
        return false;
    // Any other answer, such as "inactive" or "failed", or no answer in time, counts as not
    // running.
    return process.readAllStandardOutput().trimmed() == "active";
}
