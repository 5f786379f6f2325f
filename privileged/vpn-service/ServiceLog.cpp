/*
 * Sends every Qt message to one file descriptor as a line of UTC time, level and text, falling
 * back to standard error while no file is open. open installs the handler whether or not the file
 * can be used, and swaps in a new descriptor under the same mutex the handler writes under.
 */
#include "vpn-service/ServiceLog.h"

#include <QDateTime>
#include <QMutex>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// -1 means standard error; the mutex also keeps lines from different threads from mixing.
int logFd = -1;
QMutex logMutex;

void writeAll(int fd, const QByteArray &data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        // An interrupted write is retried; any other error, or a write of zero bytes, drops the
        // rest of the line.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += n;
    }
}

void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const char *level = "INFO";
    switch (type) {
    case QtDebugMsg:
        level = "DEBUG";
        break;
    case QtInfoMsg:
        level = "INFO";
        break;
    case QtWarningMsg:
        level = "WARNING";
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = "CRITICAL";
        break;
    }
    QString text = message;
    // Newlines become blanks, so each message stays one line of the file.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray line = QStringLiteral("%1 %2 %3\n")
                                .arg(QDateTime::currentDateTimeUtc().toString(
                                         QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
                                     QLatin1String(level), text)
                                .toUtf8();
    QMutexLocker locker(&logMutex);
    writeAll(logFd >= 0 ? logFd : STDERR_FILENO, line);
}

} // namespace

bool ServiceLog::open(const QString &path, gid_t readerGroup, QString *error)
{
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_CLOEXEC keeps the
    // descriptor out of started programs.
    const int fd = ::open(path.toLocal8Bit().constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        qInstallMessageHandler(handler);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("not a regular file");
        qInstallMessageHandler(handler);
        return false;
    }
    // An older file may still be readable by everyone: narrow it before the first line.
    const bool groupReads = readerGroup != gid_t(-1) &&
                            (st.st_gid == readerGroup || ::fchown(fd, uid_t(-1), readerGroup) == 0);
    // The group gets read access only when the file already has that group or fchown gives it;
    // otherwise the file is set to 0600.
    const mode_t mode = groupReads ? 0640 : 0600;
    if (::fchmod(fd, mode) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        qInstallMessageHandler(handler);
        return false;
    }
    {
        QMutexLocker locker(&logMutex);
        if (logFd >= 0)
            ::close(logFd);
        logFd = fd;
    }
    qInstallMessageHandler(handler);
    return true;
}

void ServiceLog::close()
{
    QMutexLocker locker(&logMutex);
    if (logFd >= 0)
        ::close(logFd);
    logFd = -1;
}
