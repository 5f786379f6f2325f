#include "common/WireGuardRecord.h"

#include "common/AtomicFile.h"
#include "common/DnsCommandLine.h"
#include "common/ResolverSwitch.h"
#include "common/SecurePath.h"
#include "common/SystemTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

const qint64 maxRecordSize = 64 * 1024;

// Whether the process has ended: gone, or a zombie nobody has reaped yet. A killed run
// whose parent died too stays a zombie as long as the machine's first process does not
// reap it, and a zombie keeps its name.
bool processEnded(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // "PID (NAME) STATE ...": the name may hold anything, so the state follows the last ')'.
    const QByteArray stat = file.readAll();
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return true;
    const char state = stat.at(close + 2);
    return state == 'Z' || state == 'X';
}

// The short name of a living process ("comm"), empty when there is none.
QByteArray processName(pid_t pid)
{
    if (pid <= 1 || processEnded(pid))
        return QByteArray();
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().trimmed();
}

QByteArray commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool validInterfaceName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]{1,15}$"));
    return pattern.match(name).hasMatch();
}

// Route removals the record may hold: "-4|-6 route del CIDR [via ADDRESS] [dev NAME]".
bool validRouteRemoval(const QStringList &words)
{
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9_.:/-]{1,64}$"));
    if (words.size() < 4 || words.size() > 8 ||
        (words.at(0) != QLatin1String("-4") && words.at(0) != QLatin1String("-6")) ||
        words.at(1) != QLatin1String("route") || words.at(2) != QLatin1String("del"))
        return false;
    for (const QString &word : words) {
        if (!token.match(word).hasMatch())
            return false;
    }
    return true;
}

void endWireGuardGo(pid_t pid, const QString &interfaceName, QStringList *messages)
{
    // Only the wireguard-go that served that interface: a reused process number is left.
    if (processName(pid) != "wireguard-go" ||
        !commandLine(pid).split('\0').contains(interfaceName.toUtf8()))
        return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 40 && !processName(pid).isEmpty(); ++i)
        QThread::msleep(50);
    if (!processName(pid).isEmpty())
        ::kill(pid, SIGKILL);
    *messages << QStringLiteral("wireguard-go %1 of a run that was killed ended").arg(pid);
}

} // namespace

QString WireGuardRecord::defaultPath()
{
    return QFileInfo(ResolverSwitch::defaultDataFilePath()).path() +
           QStringLiteral("/wireguard.dat");
}

WireGuardRecord::WireGuardRecord(const QString &path) : m_path(path) {}

void WireGuardRecord::start(pid_t owner, const QString &interfaceName)
{
    m_owner = owner;
    m_interfaceName = interfaceName;
    m_wireGuardGo = 0;
    m_routes.clear();
    m_dnsSwitched = false;
}

void WireGuardRecord::setWireGuardGo(pid_t pid)
{
    m_wireGuardGo = pid;
}

void WireGuardRecord::addRoute(const QString &removalArguments)
{
    m_routes << removalArguments;
}

void WireGuardRecord::setDnsSwitched(bool switched)
{
    m_dnsSwitched = switched;
}

bool WireGuardRecord::save(QString *error)
{
    QJsonObject object;
    object.insert(QStringLiteral("pid"), qint64(m_owner));
    object.insert(QStringLiteral("interface"), m_interfaceName);
    object.insert(QStringLiteral("wireguardGo"), qint64(m_wireGuardGo));
    object.insert(QStringLiteral("routes"), QJsonArray::fromStringList(m_routes));
    object.insert(QStringLiteral("dns"), m_dnsSwitched);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(m_path);
        return false;
    }
    return AtomicFile::replace(m_path, QJsonDocument(object).toJson(QJsonDocument::Compact), 0600,
                               error);
}

void WireGuardRecord::remove()
{
    QFile::remove(m_path);
}

bool WireGuardRecord::cleanUp(const QString &path, QStringList *messages)
{
    if (!QFileInfo::exists(path))
        return true;
    QByteArray data;
    uid_t owner = 0;
    QString error;
    if (!SecurePath::readFile(path, maxRecordSize, &data, &owner, &error) || owner != ::geteuid()) {
        *messages << QStringLiteral("record %1 refused: %2")
                         .arg(path, error.isEmpty() ? QStringLiteral("not our own file") : error);
        return false;
    }
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    const pid_t runPid = pid_t(object.value(QStringLiteral("pid")).toDouble());
    // comm holds at most 15 characters.
    if (runPid == ::getpid() || processName(runPid) == "wireguard-servi")
        return true; // that run still lives and undoes its own work
    const QString interfaceName = object.value(QStringLiteral("interface")).toString();
    if (!validInterfaceName(interfaceName)) {
        *messages << QStringLiteral("record %1 names no valid interface, removed").arg(path);
        QFile::remove(path);
        return false;
    }
    *messages << QStringLiteral("undoing what a killed run (pid %1, %2) left")
                     .arg(runPid)
                     .arg(interfaceName);

    bool ok = true;
    // The name servers first: the user's own must never stay lost.
    if (object.value(QStringLiteral("dns")).toBool()) {
        ResolverSwitch resolver(ResolverSwitch::defaultDataFilePath(),
                                DnsCommandLine::connectionId());
        if (resolver.hasSavedState()) {
            if (!resolver.restore(ResolverSwitch::Restore::SavedStateOnly, &error)) {
                *messages << QStringLiteral("cannot restore the DNS servers: %1").arg(error);
                ok = false;
            }
            *messages << resolver.takeMessages();
        }
    }
    for (const QJsonValue &value : object.value(QStringLiteral("routes")).toArray()) {
        const QStringList words = value.toString().split(QLatin1Char('\n'));
        QString ignored; // a route the system removed already is no fault
        if (validRouteRemoval(words))
            SystemTool::run(QStringLiteral("ip"), words, nullptr, &ignored);
    }
    endWireGuardGo(pid_t(object.value(QStringLiteral("wireguardGo")).toDouble()), interfaceName,
                   messages);
    QString linkError;
    if (SystemTool::run(QStringLiteral("ip"),
                        {QStringLiteral("link"), QStringLiteral("del"), interfaceName}, nullptr,
                        &linkError))
        *messages << QStringLiteral("interface %1 removed").arg(interfaceName);
    QFile::remove(QStringLiteral("/var/run/wireguard/%1.sock").arg(interfaceName));
    if (ok)
        QFile::remove(path);
    return ok;
}
