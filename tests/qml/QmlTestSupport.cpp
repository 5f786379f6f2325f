/*
 * Implements the helpers that QML tests call. These are a message handler that records every
 * message and picks out QML warnings, plus file, environment, key and window-picture helpers that
 * accept local file URLs. The capture state lives in file-level lists shared by all instances, and
 * nothing is recorded until startCapture installs the handler. clearLog empties the line list and
 * takeQmlWarnings empties the per-test warning list. The whole-run warning list is never emptied
 * and is read once the run ends.
 */
#include "QmlTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QUrl>

namespace {
// This is the handler that was active before capture began. Messages are passed on to it, so the
// test library still prints them.
QtMessageHandler g_previous = nullptr;
QStringList g_lines;
QStringList g_qmlWarnings;
// This list is only ever appended to, and QmlTestSetup::run reads it once the tests finish.
QStringList g_allQmlWarnings;

QString localPath(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isLocalFile() ? parsed.toLocalFile() : url;
}

// Only warnings and criticals count. They count when their category is "qml" or "js", or when the
// text names a .qml or .js location or a qrc:/qml/ path. A debug message containing ".qml:" is not
// counted, and a null category is treated as empty.
bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return false;
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") ||
           message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String(".js:")) ||
           message.contains(QLatin1String("qrc:/qml/"));
}
} // namespace

void QmlTestSupport::handler(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    // Every message of any type is appended, before the QML filter runs.
    g_lines.append(message);
    if (isQmlWarning(type, context, message)) {
        g_qmlWarnings.append(message);
        g_allQmlWarnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

void QmlTestSupport::startCapture()
{
    // qInstallMessageHandler returns the handler it replaced. On a second call that is this
    // handler itself, and storing it would make handler call itself without end, so the first
    // predecessor is kept.
    const QtMessageHandler current = qInstallMessageHandler(&QmlTestSupport::handler);
    if (current != &QmlTestSupport::handler)
        g_previous = current;
}

QStringList QmlTestSupport::logLines() const
{
    return g_lines;
}

void QmlTestSupport::clearLog()
{
    g_lines.clear();
}

QStringList QmlTestSupport::takeQmlWarnings()
{
    // The list is copied and then cleared, so each warning is handed out only once.
    const QStringList warnings = g_qmlWarnings;
    g_qmlWarnings.clear();
    return warnings;
}

QStringList QmlTestSupport::allQmlWarnings()
{
    return g_allQmlWarnings;
}

void QmlTestSupport::setEnv(const QString &name, const QString &value)
{
    qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

void QmlTestSupport::unsetEnv(const QString &name)
{
    qunsetenv(name.toLocal8Bit().constData());
}

QString QmlTestSupport::tempFolderUrl(const QString &name) const
{
    // CacheLocation depends on the application and organization names, so these folders differ
    // between programs that set different names.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir folder(base + QStringLiteral("/qml-test/") + name);
    // Removing the folder first makes each call return an empty folder, and files from an earlier
    // call with the same name are lost.
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    return QUrl::fromLocalFile(folder.absolutePath()).toString();
}

bool QmlTestSupport::writeFile(const QString &url, const QString &text) const
{
    QFile file(localPath(url));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // This returns false when fewer bytes were written than the UTF-8 text holds.
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

QString QmlTestSupport::readFile(const QString &url) const
{
    QFile file(localPath(url));
    // A missing or unreadable file gives an empty string, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString QmlTestSupport::iniValue(const QString &url, const QString &group, const QString &key) const
{
    QSettings settings(localPath(url), QSettings::IniFormat);
    settings.beginGroup(group);
    // A missing group or key gives an empty string.
    return settings.value(key).toString();
}

bool QmlTestSupport::copyFile(const QString &from, const QString &to) const
{
    // Dropping the first three characters turns "qrc:/themes/a.ini" into ":/themes/a.ini", the
    // resource path form that QFile opens.
    const QString source = from.startsWith(QLatin1String("qrc:")) ? from.mid(3) : localPath(from);
    const QString target = localPath(to);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite an existing file, so any old target is removed first.
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool QmlTestSupport::setReadOnly(const QString &url, bool readOnly) const
{
    const QFileDevice::Permissions permissions =
        readOnly ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    return QFile::setPermissions(localPath(url), permissions);
}

bool QmlTestSupport::exists(const QString &url) const
{
    return QFileInfo::exists(localPath(url));
}

void QmlTestSupport::keyClick(QObject *item, int key, int modifiers) const
{
    // The argument may be a window or an item, and an item is resolved to its window. When neither
    // gives a window, no key is sent.
    QWindow *window = qobject_cast<QWindow *>(item);
    if (!window) {
        if (QQuickItem *quickItem = qobject_cast<QQuickItem *>(item))
            window = quickItem->window();
    }
    if (window)
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
}

QString QmlTestSupport::saveWindowPicture(QObject *item, const QString &folder,
                                          const QString &name) const
{
    QQuickWindow *window = qobject_cast<QQuickWindow *>(item);
    if (!window) {
        if (QQuickItem *quickItem = qobject_cast<QQuickItem *>(item))
            window = quickItem->window();
    }
    if (!window)
        return QString();
    const QImage image = window->grabWindow();
    // VARNEL_BINARY_DIR is fixed at build time, and the folder is created when missing.
    QDir dir(QStringLiteral(VARNEL_BINARY_DIR "/screenshots/") + folder);
    dir.mkpath(QStringLiteral("."));
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    // An empty string means either the grab or the save failed.
    return !image.isNull() && image.save(path) ? path : QString();
}
