/*
 * Builds the service settings from defaults, then an optional configuration file, then
 * command-line options, which are applied last and so win. setValue is where every key's value is
 * checked and stored; finish then resolves the application folder, checks the data folder and
 * turns the allowed group and user names into ids. isAllowedUser uses those ids for each
 * connection and looks up group membership afresh every time.
 */
#include "vpn-service/ServiceConfig.h"

#include "BuildConfig.h"
#include "common/SecurePath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

const quint16 defaultPort = 57555;
const qint64 maxConfigFileSize = 64 * 1024;

// Only plain decimal digits, at most ten, so signs, blanks and hex are refused; ten digits always
// fit in qulonglong, leaving max as the only range check.
bool parseUnsigned(const QString &text, quint32 max, quint32 *value)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(text).hasMatch())
        return false;
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok);
    if (!ok || v > max)
        return false;
    *value = quint32(v);
    return true;
}

} // namespace

// An allowed gid of -1 is the no-group value. Without a Qt application object the application
// folder stays empty, and finish then fails unless ApplicationDirectory is set.
ServiceConfig::ServiceConfig()
    : m_port(defaultPort),
      m_dataDir(QStringLiteral("/var/log/%1").arg(QLatin1String(BuildConfig::appName))),
      m_allowedGroup(QLatin1String(BuildConfig::brandId)), m_allowedGid(gid_t(-1)),
      m_toolStandby(true)
{
    if (QCoreApplication::instance())
        m_applicationDir = QCoreApplication::applicationDirPath();
}

QString ServiceConfig::defaultConfigFile()
{
    return QStringLiteral("/etc/%1/vpn-service.conf").arg(QLatin1String(BuildConfig::brandId));
}

QString ServiceConfig::usage()
{
    return QStringLiteral(
               "Usage: vpn-service [options]\n"
               "  --config FILE          configuration file (default %1)\n"
               "  --port N               port on 127.0.0.1 (Port, default 57555)\n"
               "  --app-dir DIR          application directory (ApplicationDirectory,\n"
               "                         default: the folder of this program)\n"
               "  --data-dir DIR         program data folder (DataDirectory, default %2)\n"
               "  --allowed-group NAME   group whose members may connect (AllowedGroup,\n"
               "                         default %3; empty for none)\n"
               "  --allowed-users LIST   comma-separated users who may connect (AllowedUsers)\n"
               "  --tool-standby yes|no  start the killswitch and dns tools ahead, each\n"
               "                         waiting for its command (ToolStandby, default yes)\n"
               "  --help                 this text\n"
               "Root and the user the service runs as may always connect.\n")
        .arg(defaultConfigFile(),
             QStringLiteral("/var/log/%1").arg(QLatin1String(BuildConfig::appName)),
             QLatin1String(BuildConfig::brandId));
}

// Each key replaces its earlier value; on an error the setting is left as it was.
bool ServiceConfig::setValue(const QString &key, const QString &value, QString *error)
{
    if (key == QLatin1String("Port")) {
        quint32 port = 0;
        if (!parseUnsigned(value, 65535, &port) || port == 0) {
            *error = QStringLiteral("Port must be a number from 1 to 65535");
            return false;
        }
        m_port = quint16(port);
    } else if (key == QLatin1String("ApplicationDirectory")) {
        m_applicationDir = value;
    } else if (key == QLatin1String("DataDirectory")) {
        m_dataDir = value;
    } else if (key == QLatin1String("AllowedGroup")) {
        m_allowedGroup = value;
    } else if (key == QLatin1String("AllowedUsers")) {
        // AllowedUsers replaces the whole list rather than adding to it; "alice, bob" gives two
        // names after trimming.
        m_allowedUsers.clear();
        const QStringList users = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &user : users)
            m_allowedUsers << user.trimmed();
    } else if (key == QLatin1String("ToolStandby")) {
        if (value != QLatin1String("yes") && value != QLatin1String("no")) {
            *error = QStringLiteral("ToolStandby must be yes or no");
            return false;
        }
        m_toolStandby = value == QLatin1String("yes");
    } else {
        *error = QStringLiteral("unknown setting '%1'").arg(key.left(40));
        return false;
    }
    return true;
}

bool ServiceConfig::parseText(const QByteArray &text, QString *error)
{
    // A NUL byte is refused before the text is decoded.
    if (text.contains('\0')) {
        *error = QStringLiteral("configuration contains a NUL byte");
        return false;
    }
    // Keys are letters only; the value may be empty, as in "AllowedGroup =", which clears the
    // group. A trailing carriage return goes with the trimming.
    static const QRegularExpression line(QStringLiteral("^([A-Za-z]+)\\s*=\\s*(.*)$"));
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = line.match(trimmed);
        if (!match.hasMatch()) {
            *error = QStringLiteral("line %1 is not of the form Key = value").arg(i + 1);
            return false;
        }
        if (!setValue(match.captured(1), match.captured(2).trimmed(), error)) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(*error);
            return false;
        }
    }
    return true;
}

// Options are only collected on this pass and applied after the file, so they win whatever their
// order. Every option but --help needs a following value, and --help returns at once without any
// file being read.
bool ServiceConfig::load(const QStringList &arguments, QString *error, bool *helpRequested)
{
    *helpRequested = false;
    static const QStringList keys{
        QStringLiteral("--port"),          QStringLiteral("--app-dir"),
        QStringLiteral("--data-dir"),      QStringLiteral("--allowed-group"),
        QStringLiteral("--allowed-users"), QStringLiteral("--tool-standby")};
    static const QStringList names{
        QStringLiteral("Port"),          QStringLiteral("ApplicationDirectory"),
        QStringLiteral("DataDirectory"), QStringLiteral("AllowedGroup"),
        QStringLiteral("AllowedUsers"),  QStringLiteral("ToolStandby")};
    QString configFile = defaultConfigFile();
    bool configGiven = false;
    QList<QPair<QString, QString>> overrides;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            *helpRequested = true;
            return true;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("unknown option or missing value: %1").arg(option.left(40));
            return false;
        }
        // A repeated --config keeps the last one; a file named here must be readable, while the
        // default one is read only when it exists.
        if (option == QLatin1String("--config")) {
            configFile = arguments.at(++i);
            configGiven = true;
            continue;
        }
        const int index = keys.indexOf(option);
        if (index < 0) {
            *error = QStringLiteral("unknown option: %1").arg(option.left(40));
            return false;
        }
        overrides.append({names.at(index), arguments.at(++i)});
    }

    // The path must pass the trusted-path check before the file is read, and the read is capped at
    // 64 KiB.
    if (configGiven || QFileInfo::exists(configFile)) {
        QString pathError;
        if (!SecurePath::isTrustedPath(configFile, &pathError)) {
            *error = QStringLiteral("configuration file refused: %1").arg(pathError);
            return false;
        }
        QByteArray text;
        uid_t owner = 0;
        if (!SecurePath::readFile(configFile, maxConfigFileSize, &text, &owner, &pathError)) {
            *error = QStringLiteral("cannot read configuration file: %1").arg(pathError);
            return false;
        }
        if (!parseText(text, error))
            return false;
    }
    for (const auto &pair : overrides) {
        if (!setValue(pair.first, pair.second, error))
            return false;
    }
    return finish(error);
}

bool ServiceConfig::finish(QString *error)
{
    // Warnings are cleared so that a second call does not repeat them.
    m_warnings.clear();
    // The folder is stored in canonical form with symbolic links resolved; a folder that does not
    // exist gives an empty path and is refused.
    const QString canonical = QFileInfo(m_applicationDir).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir()) {
        *error = QStringLiteral("application directory does not exist");
        return false;
    }
    m_applicationDir = canonical;
    if (!SecurePath::isCleanAbsolutePath(m_dataDir) || m_dataDir == QLatin1String("/")) {
        *error = QStringLiteral("data directory must be a clean absolute path");
        return false;
    }

    // Reset before resolving, so that a group which no longer resolves leaves no id behind. A
    // number is taken as a gid as it stands, and the cap 0xfffffffe keeps -1 free as the no-group
    // value. An unknown name is only a warning, and nobody is then admitted through a group.
    m_allowedGid = gid_t(-1);
    if (!m_allowedGroup.isEmpty()) {
        quint32 number = 0;
        const QByteArray name = m_allowedGroup.toLocal8Bit();
        if (parseUnsigned(m_allowedGroup, 0xfffffffe, &number)) {
            m_allowedGid = gid_t(number);
        } else if (const struct group *entry = ::getgrnam(name.constData())) {
            m_allowedGid = entry->gr_gid;
        } else {
            m_warnings << QStringLiteral("allowed group '%1' does not exist").arg(m_allowedGroup);
        }
    }
    m_allowedUids.clear();
    // Users resolve the same way; an unknown name is left out with a warning.
    for (const QString &user : qAsConst(m_allowedUsers)) {
        quint32 number = 0;
        const QByteArray name = user.toLocal8Bit();
        if (parseUnsigned(user, 0xfffffffe, &number)) {
            m_allowedUids << uid_t(number);
        } else if (const struct passwd *entry = ::getpwnam(name.constData())) {
            m_allowedUids << entry->pw_uid;
        } else {
            m_warnings << QStringLiteral("allowed user '%1' does not exist").arg(user);
        }
    }
    return true;
}

bool ServiceConfig::isAllowedUser(uid_t uid) const
{
    // Root, the service's own effective user and the listed uids pass at once; group membership is
    // consulted only when a group resolved.
    if (uid == 0 || uid == ::geteuid() || m_allowedUids.contains(uid))
        return true;
    if (m_allowedGid == gid_t(-1))
        return false;
    std::vector<char> buffer(16384);
    struct passwd entry;
    struct passwd *result = nullptr;
    // A failed or empty lookup of the user refuses the connection.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
        return false;
    if (entry.pw_gid == m_allowedGid)
        return true;
    // When 64 slots are too few, getgrouplist returns -1 and sets count to the number needed; the
    // list is grown to that size and asked again.
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0)
            return false;
    }
    for (int i = 0; i < count; ++i) {
        if (groups[size_t(i)] == m_allowedGid)
            return true;
    }
    return false;
}
