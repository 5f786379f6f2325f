/*
 * Decides whether a request to run a program may go ahead, and builds what is actually launched.
 * check maps the first word to one of four fixed program paths under the application folder,
 * checks that file through SecurePath, and hands the remaining words to the tag's checker. The
 * openvpn and wireguard-service checkers read the user's configuration file and require the
 * requester to own it unless the requester is root. They then check its content and write a copy
 * into the private folder, which the program is given in place of the user's file. killswitch and
 * dns arguments are parsed and passed on as given.
 */
#include "vpn-service/ProgramPolicy.h"

#include "common/DnsCommandLine.h"
#include "common/KillSwitchCommandLine.h"
#include "common/SecurePath.h"
#include "common/WireGuardConfigFile.h"
#include "vpn-service/OpenVpnConfigCheck.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passed to SecurePath::readFile as the size limit for a user's configuration file.
const qint64 maxConfigSize = 256 * 1024;

struct Program
{
    const char *tag;
    const char *relativePath;
};

// The tag names the program in stop and kill requests; the path is relative to the application
// folder.
const Program programs[] = {{"openvpn", "openvpn/bin/openvpn"},
                            {"wireguard-service", "wireguard/bin/wireguard-service"},
                            {"killswitch", "killswitch"},
                            {"dns", "dns"}};

bool parsePort(const QString &text, quint16 *port)
{
    // A decimal from 1 to 65535 with no sign, space or leading zero. "0", "080" and "+80" fail the
    // pattern, while "99999" passes it but fails the range check. Five digits at most keeps toUInt
    // from overflowing.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,4}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const uint value = text.toUInt();
    if (value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// A plain file name directly inside folder, matching the pattern.
bool isFileDirectlyIn(const QString &path, const QString &folder, const QRegularExpression &pattern)
{
    // The slash is appended so that a sibling folder such as "/data2" does not pass for "/data".
    if (!SecurePath::isCleanAbsolutePath(path) || !path.startsWith(folder + QLatin1Char('/')))
        return false;
    const QString name = path.mid(folder.size() + 1);
    // The rest must hold no further slash, so "folder/a.log" passes and "folder/sub/a.log" fails.
    return !name.contains(QLatin1Char('/')) && pattern.match(name).hasMatch();
}

} // namespace

ProgramPolicy::ProgramPolicy(const ServiceConfig &config) : m_config(config) {}

QStringList ProgramPolicy::tags()
{
    QStringList list;
    for (const Program &program : programs)
        list << QLatin1String(program.tag);
    return list;
}

QString ProgramPolicy::programPath(const QString &tag) const
{
    for (const Program &program : programs) {
        // An unknown tag gives an empty path.
        if (tag == QLatin1String(program.tag))
            return m_config.applicationDir() + QLatin1Char('/') +
                   QLatin1String(program.relativePath);
    }
    return QString();
}

bool ProgramPolicy::check(const QStringList &words, uid_t peerUid, Launch *launch,
                          QString *error) const
{
    if (words.isEmpty()) {
        *error = QStringLiteral("no program");
        return false;
    }
    QString tag;
    // An exact string comparison: the path must be spelled exactly as programPath builds it. Any
    // other spelling of the same file is refused as not one the service runs.
    for (const QString &candidate : tags()) {
        if (words.constFirst() == programPath(candidate))
            tag = candidate;
    }
    if (tag.isEmpty()) {
        *error = QStringLiteral("program is not one the service runs");
        return false;
    }
    QString pathError;
    if (!SecurePath::isTrustedExecutable(words.constFirst(), &pathError)) {
        *error = QStringLiteral("program file refused: %1").arg(pathError);
        return false;
    }
    // The fields are reset so that a reused Launch carries nothing over from an earlier check.
    launch->tag = tag;
    launch->program = words.constFirst();
    launch->arguments.clear();
    launch->privateFiles.clear();
    const QStringList arguments = words.mid(1);
    bool ok = false;
    if (tag == QLatin1String("openvpn")) {
        ok = checkOpenVpn(arguments, peerUid, launch, error);
    } else if (tag == QLatin1String("wireguard-service")) {
        ok = checkWireGuard(arguments, peerUid, launch, error);
    } else if (tag == QLatin1String("killswitch")) {
        ok = checkKillSwitch(arguments, error);
        // killswitch and dns arguments are passed on exactly as given; only their parsers judge
        // them.
        launch->arguments = arguments;
    } else {
        ok = checkDns(arguments, error);
        launch->arguments = arguments;
    }
    if (!ok) {
        // Copies written before a later step failed are unlinked, so a refused request does not
        // keep its private copy.
        for (const QString &file : qAsConst(launch->privateFiles))
            ::unlink(file.toLocal8Bit().constData());
        launch->privateFiles.clear();
    }
    return ok;
}

bool ProgramPolicy::readUserFile(const QString &path, uid_t peerUid, QByteArray *data,
                                 QString *error) const
{
    uid_t owner = 0;
    QString fileError;
    if (!SecurePath::readFile(path, maxConfigSize, data, &owner, &fileError)) {
        *error = QStringLiteral("configuration file refused: %1").arg(fileError);
        return false;
    }
    // Root (peerUid 0) may name any user's file; any other user only their own. For example, uid
    // 1000 naming a file owned by uid 1001 is refused.
    if (peerUid != 0 && owner != peerUid) {
        *error = QStringLiteral("configuration file does not belong to the requesting user");
        return false;
    }
    return true;
}

bool ProgramPolicy::privateCopy(const QString &tag, const QByteArray &data, QString *path,
                                QString *error) const
{
    // The counter is static and atomic, so names differ across calls within this process, and the
    // pid separates service processes. The result looks like "PRIVATE/openvpn-1234-0.conf".
    static QAtomicInt counter;
    const QString name = QStringLiteral("%1/%2-%3-%4.conf")
                             .arg(m_config.privateFolder(), tag)
                             .arg(::getpid())
                             .arg(counter.fetchAndAddRelaxed(1));
    QString writeError;
    if (!SecurePath::writeNewFile(name, data, &writeError)) {
        *error = QStringLiteral("cannot write the private copy: %1").arg(writeError);
        return false;
    }
    *path = name;
    return true;
}

bool ProgramPolicy::checkOpenVpn(const QStringList &arguments, uid_t peerUid, Launch *launch,
                                 QString *error) const
{
    static const QRegularExpression logName(QStringLiteral("^[A-Za-z0-9._-]+\\.log$"));
    QString config;
    QString logFile;
    quint16 managementPort = 0;
    bool queryPasswords = false;
    bool managementClient = false;
    // Each branch also requires that the option was not seen yet and that its values follow. A
    // repeat, or an option missing its value, falls through to the refusal. For example, "--config
    // a --config b" is refused at argument 3.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (option == QLatin1String("--config") && config.isEmpty() && i + 1 < arguments.size()) {
            config = arguments.at(++i);
            if (config.isEmpty()) {
                *error = QStringLiteral("empty --config");
                return false;
            }
        } else if (option == QLatin1String("--management") && managementPort == 0 &&
                   i + 2 < arguments.size()) {
            if (arguments.at(i + 1) != QLatin1String("127.0.0.1") ||
                !parsePort(arguments.at(i + 2), &managementPort)) {
                *error = QStringLiteral("--management must be 127.0.0.1 and a port");
                return false;
            }
            i += 2;
        } else if (option == QLatin1String("--management-query-passwords") && !queryPasswords) {
            queryPasswords = true;
        } else if (option == QLatin1String("--management-client") && !managementClient) {
            managementClient = true;
        } else if (option == QLatin1String("--log-append") && logFile.isEmpty() &&
                   i + 1 < arguments.size()) {
            logFile = arguments.at(++i);
            // The name must match the pattern and lie directly in the data folder, and it may not
            // be the service's own log file.
            if (!isFileDirectlyIn(logFile, m_config.dataDir(), logName) ||
                logFile == m_config.logFile()) {
                *error = QStringLiteral("--log-append must name a log file in the data folder");
                return false;
            }
            struct stat st;
            // lstat does not follow links, so a symlink or other non-regular file at that name is
            // refused. A file that does not exist yet passes.
            if (::lstat(logFile.toLocal8Bit().constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
                *error = QStringLiteral("--log-append names no regular file");
                return false;
            }
        } else {
            *error =
                QStringLiteral("openvpn option not allowed or repeated (argument %1)").arg(i + 1);
            return false;
        }
    }
    // Both --config and --management are required; the other options are optional.
    if (config.isEmpty() || managementPort == 0) {
        *error = QStringLiteral("openvpn needs --config and --management");
        return false;
    }
    QByteArray data;
    if (!readUserFile(config, peerUid, &data, error))
        return false;
    QString checkError;
    QByteArray checked; // openvpn gets only what the check has read
    if (!OpenVpnConfigCheck::check(data, managementPort, &checked, &checkError)) {
        *error = QStringLiteral("openvpn configuration refused: %1").arg(checkError);
        return false;
    }
    QString copy;
    if (!privateCopy(launch->tag, checked, &copy, error))
        return false;
    launch->privateFiles << copy;
    // The command line is rebuilt in a fixed order and names the private copy, never the user's
    // path.
    launch->arguments << QStringLiteral("--config") << copy << QStringLiteral("--management")
                      << QStringLiteral("127.0.0.1") << QString::number(managementPort);
    if (queryPasswords)
        launch->arguments << QStringLiteral("--management-query-passwords");
    if (managementClient)
        launch->arguments << QStringLiteral("--management-client");
    if (!logFile.isEmpty())
        launch->arguments << QStringLiteral("--log-append") << logFile;
    // Last on the line, so that it wins over anything before it.
    launch->arguments << QStringLiteral("--script-security") << QStringLiteral("1");
    return true;
}

bool ProgramPolicy::checkWireGuard(const QStringList &arguments, uid_t peerUid, Launch *launch,
                                   QString *error) const
{
    static const QRegularExpression confName(QStringLiteral("^[A-Za-z0-9._-]+\\.conf$"));
    quint16 port = 0;
    // Exactly four words in this order, for example "--add /CONFIGS/home.conf --port 51820".
    if (arguments.size() != 4 || arguments.at(0) != QLatin1String("--add") ||
        arguments.at(2) != QLatin1String("--port") || !parsePort(arguments.at(3), &port)) {
        *error = QStringLiteral("wireguard-service arguments must be --add FILE --port PORT");
        return false;
    }
    if (!isFileDirectlyIn(arguments.at(1), m_config.configFolder(), confName)) {
        *error = QStringLiteral("configuration file must lie in the configuration folder");
        return false;
    }
    QByteArray data;
    if (!readUserFile(arguments.at(1), peerUid, &data, error))
        return false;
    QString checkError;
    WireGuardConfigFile wireGuardConfig;
    if (!wireGuardConfig.parse(data, &checkError)) {
        *error = QStringLiteral("WireGuard configuration refused: %1").arg(checkError);
        return false;
    }
    QString copy;
    // Unlike openvpn, the copy holds the data exactly as read; parse only decides whether it is
    // accepted.
    if (!privateCopy(launch->tag, data, &copy, error))
        return false;
    launch->privateFiles << copy;
    launch->arguments << QStringLiteral("--add") << copy << QStringLiteral("--port")
                      << QString::number(port);
    return true;
}

bool ProgramPolicy::checkKillSwitch(const QStringList &arguments, QString *error)
{
    QString reason;
    // A temporary parser whose only use here is to accept or refuse the words, with its reason.
    if (!KillSwitchCommandLine().parse(arguments, &reason)) {
        *error = QStringLiteral("killswitch arguments refused: %1").arg(reason);
        return false;
    }
    return true;
}

bool ProgramPolicy::checkDns(const QStringList &arguments, QString *error)
{
    // Same pattern as checkKillSwitch: the parser's reason is wrapped into the error text.
    QString reason;
    if (!DnsCommandLine().parse(arguments, &reason)) {
        *error = QStringLiteral("dns arguments refused: %1").arg(reason);
        return false;
    }
    return true;
}
