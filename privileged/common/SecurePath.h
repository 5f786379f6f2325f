// File-system checks for a program that runs as root on behalf of normal users: paths are
// walked one component at a time and symbolic links are never followed.
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

class SecurePath
{
public:
    // Absolute, no empty, "." or ".." components, no trailing slash, no control characters.
    static bool isCleanAbsolutePath(const QString &path);

    // True when no component of the path is a symbolic link and no user other than root or
    // this process can replace any component: every component is owned by root or by this
    // process and is not writable by group or others (a sticky folder owned by root, such
    // as /tmp, is accepted on the way). The last component must exist.
    static bool isTrustedPath(const QString &path, QString *error);

    // isTrustedPath, and the last component is a regular file with an execute bit.
    static bool isTrustedExecutable(const QString &path, QString *error);

    // Reads a regular file of at most maxSize bytes. No component of the path may be a
    // symbolic link. The file is read once; owner receives the file's owner.
    static bool readFile(const QString &path, qint64 maxSize, QByteArray *data, uid_t *owner,
                         QString *error);

    // Writes all of data to the open file, going on after interruptions; errno tells why
    // it failed.
    static bool writeAll(int fd, const QByteArray &data);

    // Creates a new file (never an existing one, never through a link) with mode 0600 and
    // writes data into it.
    static bool writeNewFile(const QString &path, const QByteArray &data, QString *error);

    // Makes sure a folder exists (created when missing), is no symbolic link and belongs to
    // this process; then gives it the group (unless it is -1) and the mode.
    static bool prepareOwnFolder(const QString &path, mode_t mode, gid_t group, QString *error);

    // Opens the last component of an absolute path for reading, refusing symbolic links
    // at every component. Returns a file descriptor or -1.
    static int openNoFollow(const QString &path, QString *error);
};
