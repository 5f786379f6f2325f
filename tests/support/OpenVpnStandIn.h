// A stand-in openvpn for tests against the real vpn-service, which runs the tunnel programs
// from the program's folder ("openvpn/bin/openvpn" below it). The stand-in speaks openvpn's
// management dialogue up to "CONNECTED"; in the mode "obey" it ends on the client's
// "signal SIGTERM" as openvpn does, in the mode "slow" it ends 1.5 s after it, in the mode
// "hang" it ignores SIGTERM and never ends.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <signal.h>

namespace OpenVpnStandIn {
// %1: "obey", "slow" or "hang"; %2: the file that receives the stand-in's process id.
inline const char *const script = R"(#!/usr/bin/python3
import os, signal, socket, sys, time
MODE = '%1'
with open('%2', 'w') as f:
    f.write(str(os.getpid()))
if MODE == 'hang':
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
args = sys.argv[1:]
port = int(args[args.index('--management') + 2])
sock = socket.create_connection(('127.0.0.1', port))
def send(line):
    sock.sendall((line + '\r\n').encode())
send(">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info")
send(">PASSWORD:Need 'Auth' username/password")
buffer = b''
while True:
    data = sock.recv(4096)
    if not data:
        break
    buffer += data
    while b'\n' in buffer:
        line, buffer = buffer.split(b'\n', 1)
        line = line.strip().decode(errors='replace')
        if line.startswith("username 'Auth'"):
            send("SUCCESS: 'Auth' username entered")
        elif line.startswith("password 'Auth'"):
            send("SUCCESS: 'Auth' password entered")
            send(">STATE:1700000000,CONNECTED,SUCCESS,10.8.0.2,127.0.0.1,1194,,")
        elif line == 'signal SIGTERM' and MODE in ('obey', 'slow'):
            send(">STATE:1700000001,EXITING,SIGTERM,,,,,")
            if MODE == 'slow':
                time.sleep(1.5)
            sys.exit(0)
while MODE == 'hang':
    time.sleep(1)
)";

inline bool writeProgram(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                               QFileDevice::ExeOther);
}

inline bool processRuns(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie has ended; only its parent has not collected it yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) != "Z";
}
} // namespace OpenVpnStandIn
