/*
 * Replaces a file's content by writing it to a hidden temporary file in the same folder, syncing
 * it as the durability asks, and renaming it over the target. When that rename fails with EBUSY or
 * EXDEV, the target is truncated and rewritten in place instead. Symbolic links are swapped in the
 * same way, through a temporary link that is renamed into place. The temporary name carries the
 * process id, and any leftover at that name is unlinked before each use. Every failure fills the
 * caller's error string and returns false.
 */
#include "common/AtomicFile.h"

#include "common/SecurePath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(const QString &what, int number)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(number)));
}

// The && short-circuits, so fsync runs only after every byte is written. With
// SurvivesProgramCrash, fsync is skipped entirely.
bool writeAndSync(int fd, const QByteArray &content, AtomicFile::Durability durability)
{
    return SecurePath::writeAll(fd, content) &&
           (durability == AtomicFile::Durability::SurvivesProgramCrash || ::fsync(fd) == 0);
}

// For "/etc/resolv.conf" in process 1234 this gives "/etc/.resolv.conf.1234.tmp". Being in the
// same folder keeps the later rename inside one file system.
QByteArray temporaryPathFor(const QString &path)
{
    const QFileInfo info(path);
    return QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                             QStringLiteral(".%1.tmp").arg(::getpid()));
}

// Syncing the folder makes the renamed entry itself reach the disk. If the folder cannot be
// opened, this is silently skipped, because the replacement has already happened.
void syncFolderOf(const QString &path)
{
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// O_NOFOLLOW makes the open fail on a symbolic link rather than writing through it. O_TRUNC
// empties the file before the new bytes go in.
bool rewriteInPlace(const QByteArray &target, const QByteArray &content,
                    AtomicFile::Durability durability, QString *error)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        *error = systemError(QStringLiteral("cannot open the file"), errno);
        return false;
    }
    const bool ok = writeAndSync(fd, content, durability);
    ::close(fd);
    if (!ok)
        *error = QStringLiteral("cannot write the file");
    return ok;
}

} // namespace

bool AtomicFile::replace(const QString &path, const QByteArray &content, int permissions,
                         QString *error, Durability durability)
{
    const QByteArray temporary = temporaryPathFor(path);
    ::unlink(temporary.constData());
    // O_EXCL with O_NOFOLLOW fails, rather than following or reusing, if anything is at the
    // temporary name after the unlink. Mode 0600 holds until fchmod sets the requested bits.
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = systemError(QStringLiteral("cannot create a temporary file"), errno);
        return false;
    }
    // fchmod on the descriptor sets the exact permission bits, whatever the umask was at creation.
    const bool written =
        ::fchmod(fd, mode_t(permissions)) == 0 && writeAndSync(fd, content, durability);
    ::close(fd);
    if (!written) {
        ::unlink(temporary.constData());
        *error = QStringLiteral("cannot write a temporary file");
        return false;
    }
    const QByteArray target = QFile::encodeName(path);
    if (::rename(temporary.constData(), target.constData()) == 0) {
        if (durability == Durability::SurvivesPowerCut)
            syncFolderOf(path);
        return true;
    }
    const int renameError = errno;
    ::unlink(temporary.constData());
    // The temporary is already removed at this point. Only EBUSY and EXDEV fall through to the
    // in-place rewrite; every other rename error is reported.
    if (renameError != EBUSY && renameError != EXDEV) {
        *error = systemError(QStringLiteral("cannot replace the file"), renameError);
        return false;
    }
    return rewriteInPlace(target, content, durability, error);
}

bool AtomicFile::replaceWithLink(const QString &path, const QString &target, QString *error)
{
    const QByteArray temporary = temporaryPathFor(path);
    ::unlink(temporary.constData());
    if (::symlink(QFile::encodeName(target).constData(), temporary.constData()) != 0) {
        *error = systemError(QStringLiteral("cannot create a link"), errno);
        return false;
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        *error = systemError(QStringLiteral("cannot put the link in place"), renameError);
        return false;
    }
    // Links are always folder-synced, since this method takes no durability option.
    syncFolderOf(path);
    return true;
}
