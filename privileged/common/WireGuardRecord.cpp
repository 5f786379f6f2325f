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
#include <QJsonParseError>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <csignal>
#include <unistd.h>

namespace {

const qint64 maxRecordSize = 64 * 1024;
// The largest process number Linux gives out (PID_MAX_LIMIT on 64-bit systems).
const double maxProcessId = 4194304;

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

// A process number as the record holds it: a whole number the kernel can give out, or 0
// (none). Anything else would turn into some other process's number.
bool readProcessId(const QJsonObject &object, const QString &key, pid_t *pid)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        *pid = 0;
        return true;
    }
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number >= 0 && number <= maxProcessId) ||
        number != std::floor(number))
        return false;
    *pid = pid_t(number);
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

void WireGuardRecord::start(pid_t owner, const QString &interfaceName, const QString &program)
{
    m_owner = owner;
    m_program = program;
    m_interfaceName = interfaceName;
    m_wireGuardGo = 0;
    m_routes.clear();
    m_dnsSwitched = false;
}

void WireGuardRecord::setOwner(pid_t owner)
{
    m_owner = owner;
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

QString WireGuardRecord::wireGuardServiceProgram()
{
    return QStringLiteral("wireguard-service");
}

QByteArray WireGuardRecord::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("pid"), qint64(m_owner));
    if (m_program != wireGuardServiceProgram())
        object.insert(QStringLiteral("program"), m_program);
    object.insert(QStringLiteral("interface"), m_interfaceName);
    object.insert(QStringLiteral("wireguardGo"), qint64(m_wireGuardGo));
    object.insert(QStringLiteral("routes"), QJsonArray::fromStringList(m_routes));
    object.insert(QStringLiteral("dns"), m_dnsSwitched);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool WireGuardRecord::parse(const QByteArray &data, QString *error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("is no JSON object");
        return false;
    }
    const QJsonObject object = document.object();
    static const QRegularExpression programName(QStringLiteral("^[a-z][a-z0-9-]{0,31}$"));
    m_program = object.value(QStringLiteral("program")).toString(wireGuardServiceProgram());
    m_interfaceName = object.value(QStringLiteral("interface")).toString();
    if (!readProcessId(object, QStringLiteral("pid"), &m_owner) ||
        !readProcessId(object, QStringLiteral("wireguardGo"), &m_wireGuardGo)) {
        *error = QStringLiteral("names no valid process");
        return false;
    }
    if (!programName.match(m_program).hasMatch()) {
        *error = QStringLiteral("names no valid program");
        return false;
    }
    // Only wireguard-service runs have an interface of their own.
    if (!validInterfaceName(m_interfaceName) &&
        (m_program == wireGuardServiceProgram() || !m_interfaceName.isEmpty())) {
        *error = QStringLiteral("names no valid interface");
        return false;
    }
    m_routes.clear();
    for (const QJsonValue &value : object.value(QStringLiteral("routes")).toArray()) {
        if (validRouteRemoval(value.toString().split(QLatin1Char('\n'))))
            m_routes << value.toString();
    }
    m_dnsSwitched = object.value(QStringLiteral("dns")).toBool();
    return true;
}

bool WireGuardRecord::operator==(const WireGuardRecord &other) const
{
    return m_owner == other.m_owner && m_program == other.m_program &&
           m_interfaceName == other.m_interfaceName && m_wireGuardGo == other.m_wireGuardGo &&
           m_routes == other.m_routes && m_dnsSwitched == other.m_dnsSwitched;
}

bool WireGuardRecord::save(QString *error)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(m_path);
        return false;
    }
    // What it names (processes, an interface, routes) ends with the machine's run.
    return AtomicFile::replace(m_path, toJson(), 0600, error,
                               AtomicFile::Durability::SurvivesProgramCrash);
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
    WireGuardRecord record(path);
    if (!record.parse(data, &error)) {
        *messages << QStringLiteral("record %1 %2, removed").arg(path, error);
        QFile::remove(path);
        return false;
    }
    // comm holds at most 15 characters.
    if (record.m_owner == ::getpid() ||
        processName(record.m_owner) == record.m_program.left(15).toUtf8())
        return true; // that run still lives and undoes its own work
    *messages << QStringLiteral("undoing what a killed run (pid %1, %2) left")
                     .arg(record.m_owner)
                     .arg(record.m_interfaceName.isEmpty() ? record.m_program
                                                           : record.m_interfaceName);

    bool ok = true;
    // The name servers first: the user's own must never stay lost.
    if (record.m_dnsSwitched) {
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
    for (const QString &route : qAsConst(record.m_routes)) {
        QString ignored; // a route the system removed already is no fault
        SystemTool::run(QStringLiteral("ip"), route.split(QLatin1Char('\n')), nullptr, &ignored);
    }
    if (!record.m_interfaceName.isEmpty()) {
        endWireGuardGo(record.m_wireGuardGo, record.m_interfaceName, messages);
        QString linkError;
        if (SystemTool::run(QStringLiteral("ip"),
                            {QStringLiteral("link"), QStringLiteral("del"), record.m_interfaceName},
                            nullptr, &linkError))
            *messages << QStringLiteral("interface %1 removed").arg(record.m_interfaceName);
        QFile::remove(QStringLiteral("/var/run/wireguard/%1.sock").arg(record.m_interfaceName));
    }
    if (ok)
        QFile::remove(path);
    return ok;
}
