/*
 * Stateless helpers that format small strings, turn JSON bytes into documents and back, build
 * paths to helper programs, copy files to local temporary files, write text files and run shell
 * commands or pgrep. The functions do not share state; the only common values are the list
 * separator and the process timeout. processIsRunning hands its pgrep answer to isSingleProcessId,
 * and the one-argument platformExecutable collects the mounted-volume roots for the other
 * overload.
 */
#include "base/Utils.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>
#include <QtDebug>

const QString Utils::strSep = QStringLiteral(",");

namespace {
// Wait limit for both process helpers, in milliseconds.
constexpr int processTimeoutMs = 30000;
}

QString Utils::boolString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString Utils::quotedString(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// An existing directory is a success without touching the disk; otherwise mkpath(".") creates the
// directory and any missing parents.
bool Utils::makeDirPath(const QString &path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    return dir.mkpath(QStringLiteral("."));
}

QString Utils::retranslateUiKeyWord()
{
    return QStringLiteral("retranslateUi");
}

// QUrl::toLocalFile gives an empty string for a URL that is not a local file, such as an http
// address.
QString Utils::urlToLocalFile(const QString &url)
{
    return QUrl(url).toLocalFile();
}

// On empty data or a parse error the result is a null QJsonDocument and the reason is logged under
// objectName; callers tell failure from success by isNull().
QJsonDocument Utils::rawDataToJsonDocument(const QByteArray &data, const QString &objectName)
{
    if (data.isEmpty()) {
        qCritical().noquote().nospace() << objectName << ": Data is empty";
        return QJsonDocument();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical().noquote().nospace()
            << objectName
            << QStringLiteral(": Cannot parse JSON document. Error: '%1'").arg(error.errorString());
        // The raw bytes are logged as well, so the broken input can be seen next to the parser's
        // message.
        qCritical().noquote().nospace() << objectName << ": " << QString::fromUtf8(data);
        return QJsonDocument();
    }
    return document;
}

// Entries made only of whitespace are dropped, but kept entries are not trimmed: {"a", " ", " b"}
// joined with "," gives "a, b".
QString Utils::joinStringList(const QStringList &list, const QString &separator)
{
    QStringList kept;
    for (const QString &entry : list) {
        if (!entry.simplified().isEmpty())
            kept.append(entry);
    }
    return kept.join(separator);
}

// Without inApplicationDir the bare name is returned, to be found through the search path;
// otherwise only valid, ready volumes give their root paths to the other overload.
QString Utils::platformExecutable(const QString &name, bool inApplicationDir)
{
    if (!inApplicationDir)
        return name;
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    }
    return platformExecutable(name, QCoreApplication::applicationDirPath(), roots);
}

// Paths under /opt are returned at once. Otherwise each volume root that begins the path is cut
// down to "/": directory "/media/usb/app" with root "/media/usb" turns "/media/usb/app/tool" into
// "/app/tool". Roots are tried in order against the path as already changed, so one root can act
// on the result of another.
QString Utils::platformExecutable(const QString &name, const QString &applicationDir,
                                  const QStringList &volumeRoots)
{
    QString path = QDir::toNativeSeparators(applicationDir + QLatin1Char('/') + name);
    if (path.startsWith(QLatin1String("/opt")))
        return path;
    for (const QString &root : volumeRoots) {
        const QString prefix = root + QLatin1Char('/');
        if (path.startsWith(prefix))
            path.replace(path.indexOf(prefix), prefix.size(), QStringLiteral("/"));
    }
    return path;
}

// Values are stored as JSON strings; a key that appears twice keeps the later value. The output is
// compact, on one line.
QByteArray Utils::createJsonDocData(const QList<QPair<QString, QString>> &pairs)
{
    QJsonObject object;
    for (const auto &pair : pairs)
        object.insert(pair.first, pair.second);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Each whitespace-separated word keeps only what follows its last '/', with double quotes removed:
// `/usr/bin/openvpn --config "/tmp/a.conf"` becomes `openvpn --config a.conf`. A word without '/'
// stays whole, because lastIndexOf gives -1 and mid starts at 0.
QString Utils::replacePathsWithFileNames(const QString &text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList pieces = text.split(whiteSpace, Qt::SkipEmptyParts);
    QStringList names;
    for (const QString &piece : pieces) {
        QString name = piece.mid(piece.lastIndexOf(QLatin1Char('/')) + 1);
        name.remove(QLatin1Char('"'));
        names.append(name.simplified());
    }
    return names.join(QLatin1Char(' '));
}

QTemporaryFile *Utils::createTempFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log::critical("Utils")
            << QStringLiteral("Cannot read local temporary file for path '%1'").arg(path);
        return nullptr;
    }
    // Qt makes copies of non-native files (embedded resources) only; a file that is already
    // on disk is copied here the same way, so callers get a copy they own in both cases.
    QTemporaryFile *copy = QTemporaryFile::createNativeFile(file);
    if (!copy) {
        auto *plain = new QTemporaryFile;
        // The source is rewound before it is read, the written byte count must equal the source
        // size, and the copy is rewound so that the caller reads from its start. If any step
        // fails, the half-made copy is deleted.
        if (plain->open() && file.seek(0) && plain->write(file.readAll()) == file.size() &&
            plain->flush() && plain->seek(0)) {
            return plain;
        }
        delete plain;
        Log::critical("Utils")
            << QStringLiteral("Cannot create local temporary file for path '%1'").arg(path);
        return nullptr;
    }
    return copy;
}

// Truncate replaces any old content. Text mode applies the platform's line endings. Only a failed
// open gives false.
bool Utils::save(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    return true;
}

// The result of waitForFinished is not checked, so a command that is still running after the
// timeout yields whatever output has arrived by then. With simplified, whitespace runs collapse to
// single spaces, and the text is cut at the first NUL byte before it is decoded as UTF-8.
QString Utils::processOutput(const QString &command, bool simplified)
{
    QProcess process;
    process.start(QStringLiteral("bash"), {QStringLiteral("-c"), command}, QIODevice::ReadWrite);
    process.waitForFinished(processTimeoutMs);
    QByteArray output = process.readAllStandardOutput();
    if (simplified)
        output = output.simplified();
    const int nul = output.indexOf('\0');
    if (nul >= 0)
        output.truncate(nul);
    return QString::fromUtf8(output);
}

bool Utils::processIsRunning(const QString &path)
{
    QProcess process;
    // Error text is merged into the output, so a pgrep message cannot pass the number check below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), QDir::toNativeSeparators(path)});
    // A timeout or an abnormal end of pgrep counts as not running.
    if (!process.waitForFinished(processTimeoutMs))
        return false;
    if (process.exitStatus() != QProcess::NormalExit)
        return false;
    return isSingleProcessId(process.readAll());
}

bool Utils::isSingleProcessId(const QByteArray &output)
{
    // The pattern allows one number with trailing whitespace only, so "1234\n" passes while two
    // lines such as "12\n34\n" fail. A number too large for qulonglong fails through ok, and 0 is
    // rejected.
    static const QRegularExpression number(QStringLiteral("^\\d+\\s*$"));
    const QString text = QString::fromLatin1(output);
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return ok && value != 0;
}
