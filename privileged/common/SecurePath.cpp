/*
 * Path checks and low-level file I/O for the root-side programs. isCleanAbsolutePath is the purely
 * textual gate that the other path functions apply first. isTrustedPath checks owner and write
 * bits of every prefix with lstat. openNoFollow descends one folder at a time with openat and
 * O_NOFOLLOW, and readFile reads through it with size limits. writeAll handles partial writes and
 * is also used by AtomicFile. Failures come back as false or -1, with a message that includes
 * strerror of errno where a system call failed.
 */
#include "common/SecurePath.h"

#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Unlike ConfigText, tab counts as a control character here too.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

bool SecurePath::isCleanAbsolutePath(const QString &path)
{
    // Paths longer than 4096 characters, or not starting with '/', are refused.
    if (!path.startsWith(QLatin1Char('/')) || hasControlCharacter(path) || path.size() > 4096)
        return false;
    if (path == QLatin1String("/"))
        return true;
    // An empty part catches doubled or trailing slashes, so "/etc//x" and "/etc/" both fail, as
    // does any "." or ".." part.
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool SecurePath::isTrustedPath(const QString &path, QString *error)
{
    if (!isCleanAbsolutePath(path)) {
        *error = QStringLiteral("path is not a clean absolute path");
        return false;
    }
    const uid_t self = ::geteuid();
    QString current;
    const QStringList parts = path.mid(1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For "/etc/resolv.conf" the walk is "/", "/etc", "/etc/resolv.conf": every prefix, root
    // first.
    QStringList walk{QStringLiteral("/")};
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        walk << current;
    }
    for (const QString &component : walk) {
        struct stat st;
        if (::lstat(component.toLocal8Bit().constData(), &st) != 0) {
            *error = systemError("lstat");
            return false;
        }
        if (S_ISLNK(st.st_mode)) {
            *error = QStringLiteral("a path component is a symbolic link");
            return false;
        }
        // Each component must belong to root or to this process's effective user.
        if (st.st_uid != 0 && st.st_uid != self) {
            *error = QStringLiteral("a path component belongs to another user");
            return false;
        }
        const bool writableByOthers = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        // Group- or other-writable entries pass only when they are a sticky directory owned by
        // root, so that one user cannot rename or remove another's entries in it.
        const bool stickyRootFolder =
            S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) && st.st_uid == 0;
        if (writableByOthers && !stickyRootFolder) {
            *error = QStringLiteral("a path component is writable by other users");
            return false;
        }
    }
    return true;
}

// isTrustedPath has already refused a symbolic link at the end of the path. This second lstat adds
// the checks for a regular file with at least one execute bit.
bool SecurePath::isTrustedExecutable(const QString &path, QString *error)
{
    if (!isTrustedPath(path, error))
        return false;
    struct stat st;
    if (::lstat(path.toLocal8Bit().constData(), &st) != 0) {
        *error = systemError("lstat");
        return false;
    }
    if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0) {
        *error = QStringLiteral("not an executable regular file");
        return false;
    }
    return true;
}

int SecurePath::openNoFollow(const QString &path, QString *error)
{
    // "/" is refused because it has no last component to open.
    if (!isCleanAbsolutePath(path) || path == QLatin1String("/")) {
        *error = QStringLiteral("path is not a clean absolute path");
        return -1;
    }
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    // O_PATH descriptors serve only for lookup. Each step closes the previous folder before
    // checking the next, so at most two descriptors are open at once.
    int dir = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        *error = systemError("open");
        return -1;
    }
    for (int i = 0; i < parts.size() - 1; ++i) {
        const int next = ::openat(dir, parts.at(i).toLocal8Bit().constData(),
                                  O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        if (next < 0) {
            *error = errno == ENOTDIR || errno == ELOOP
                         ? QStringLiteral("a path component is a symbolic link or no folder")
                         : systemError("open");
            return -1;
        }
        struct stat st;
        // The openat flags already demand a folder. fstat confirms it, and a failure closes the
        // descriptor before returning.
        if (::fstat(next, &st) != 0 || !S_ISDIR(st.st_mode)) {
            ::close(next);
            *error = QStringLiteral("a path component is a symbolic link or no folder");
            return -1;
        }
        dir = next;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOCTTY keeps a terminal from
    // becoming the controlling one. Callers such as readFile then check the file type.
    const int fd = ::openat(dir, parts.constLast().toLocal8Bit().constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // close may change errno, so the open's error is saved first and restored for the message.
    const int savedErrno = errno;
    ::close(dir);
    if (fd < 0) {
        errno = savedErrno;
        *error =
            errno == ELOOP ? QStringLiteral("the file is a symbolic link") : systemError("open");
        return -1;
    }
    return fd;
}

bool SecurePath::readFile(const QString &path, qint64 maxSize, QByteArray *data, uid_t *owner,
                          QString *error)
{
    const int fd = openNoFollow(path, error);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("not a regular file");
        return false;
    }
    // The fstat size is checked up front, and the read loop checks again, because the file can
    // grow after fstat.
    if (st.st_size > maxSize) {
        ::close(fd);
        *error = QStringLiteral("file is too large");
        return false;
    }
    QByteArray content;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR)
                continue;
            *error = systemError("read");
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content.append(buffer, int(n));
        if (content.size() > maxSize) {
            ::close(fd);
            *error = QStringLiteral("file is too large");
            return false;
        }
    }
    ::close(fd);
    *data = content;
    *owner = st.st_uid;
    return true;
}

// Retries after EINTR and continues after partial writes until every byte is out. Empty data
// returns true at once.
bool SecurePath::writeAll(int fd, const QByteArray &data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            written += n;
    }
    return true;
}

bool SecurePath::writeNewFile(const QString &path, const QByteArray &data, QString *error)
{
    // O_EXCL makes an existing entry, link or not, an error. The new file starts at 0600 before
    // the umask. A failed write or close removes the partial file.
    const int fd = ::open(path.toLocal8Bit().constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = systemError("open");
        return false;
    }
    if (!writeAll(fd, data)) {
        *error = systemError("write");
        ::close(fd);
        ::unlink(path.toLocal8Bit().constData());
        return false;
    }
    // close can report a write error that write did not, so its result decides success.
    if (::close(fd) != 0) {
        *error = systemError("close");
        ::unlink(path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

bool SecurePath::prepareOwnFolder(const QString &path, mode_t mode, gid_t group, QString *error)
{
    if (!isCleanAbsolutePath(path)) {
        *error = QStringLiteral("path is not a clean absolute path");
        return false;
    }
    const QByteArray local = path.toLocal8Bit();
    // mkdir gets only the permission bits. An existing entry (EEXIST) is accepted and then checked
    // through the open and fstat below.
    if (::mkdir(local.constData(), mode & 0777) != 0 && errno != EEXIST) {
        *error = systemError("mkdir");
        return false;
    }
    const int fd = ::open(local.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = errno == ELOOP || errno == ENOTDIR
                     ? QStringLiteral("the folder is a symbolic link or no folder")
                     : systemError("open");
        return false;
    }
    struct stat st;
    // The folder must be a real directory owned by this process's effective user, whether it was
    // just made or already there.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        *error = QStringLiteral("the folder does not belong to the service's user");
        return false;
    }
    // gid_t(-1) means leave the group as it is, and uid_t(-1) in fchown keeps the owner.
    if (group != gid_t(-1) && ::fchown(fd, uid_t(-1), group) != 0) {
        *error = systemError("chown");
        ::close(fd);
        return false;
    }
    // fchmod applies the full mode, including any special bits masked off at mkdir and anything
    // the umask removed.
    if (::fchmod(fd, mode) != 0) {
        *error = systemError("chmod");
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}
