// Reads an option of the kernel's socket of one TCP connection in a process (this one or
// another, by its descriptor duplicated with pidfd_getfd; another user's process needs
// root), so that a test checks what a program really set, not what it asked its library.
// The connection is found by its ports in the process's socket table (IPv4) and by the
// socket's inode among the process's descriptors.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TcpSocketOption {

// The descriptor number in the process of an established connection from localPort (0:
// any) to remotePort; -1 when there is none.
inline int descriptorOf(qint64 pid, quint16 localPort, quint16 remotePort)
{
    QFile table(QStringLiteral("/proc/%1/net/tcp").arg(pid));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    table.readLine(); // header
    QSet<QByteArray> inodes;
    while (!table.atEnd()) {
        // sl local remote st queues timer retransmit uid timeout inode ...
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        if (fields.size() < 10 || fields.at(3) != "01")
            continue;
        bool localOk = false, remoteOk = false;
        const uint local = fields.at(1).split(':').value(1).toUInt(&localOk, 16);
        const uint remote = fields.at(2).split(':').value(1).toUInt(&remoteOk, 16);
        if (localOk && remoteOk && (localPort == 0 || local == localPort) && remote == remotePort)
            inodes.insert("socket:[" + fields.at(9) + "]");
    }
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::System)) {
        const QByteArray link = QFile::encodeName(folder + QLatin1Char('/') + name);
        char target[64] = {};
        const ssize_t size = ::readlink(link.constData(), target, sizeof target - 1);
        if (size > 0 && inodes.contains(QByteArray(target, int(size))))
            return name.toInt();
    }
    return -1;
}

// TCP_NODELAY on that connection's socket in the process: 1 or 0; -1 (and the reason in
// error) when it cannot be read.
inline int noDelay(qint64 pid, quint16 localPort, quint16 remotePort, QString *error)
{
    const int target = descriptorOf(pid, localPort, remotePort);
    if (target < 0) {
        *error = QStringLiteral("no connection %1 -> %2 in process %3")
                     .arg(localPort)
                     .arg(remotePort)
                     .arg(pid);
        return -1;
    }
    const bool own = pid == qint64(::getpid());
    int fd = target;
    if (!own) {
        const int pidFd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
        fd = pidFd < 0 ? -1 : int(::syscall(SYS_pidfd_getfd, pidFd, target, 0));
        const int saved = errno;
        if (pidFd >= 0)
            ::close(pidFd);
        if (fd < 0) {
            *error = QStringLiteral("descriptor %1 of process %2 not readable: %3")
                         .arg(target)
                         .arg(pid)
                         .arg(QString::fromLocal8Bit(std::strerror(saved)));
            return -1;
        }
    }
    int value = 0;
    socklen_t size = sizeof value;
    const int result = ::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &value, &size);
    const int saved = errno;
    if (!own)
        ::close(fd);
    if (result != 0) {
        *error = QString::fromLocal8Bit(std::strerror(saved));
        return -1;
    }
    return value != 0 ? 1 : 0;
}

} // namespace TcpSocketOption
