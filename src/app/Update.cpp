/*
 * Runs the maintenance tool beside the executable, or at a given path, to look for updates and to
 * start updating. check() starts the tool with --checkupdates and kills it after a timeout. On a
 * normal exit the output goes to checkForUpdatesProcessFinished(), which reads the update
 * elements. It emits newVersionIsAvailable() with the first version found for this application, or
 * with an empty string when parsing found none. When the tool file is missing at construction,
 * check() and updateApp() do nothing.
 */
#include "app/Update.h"

#include "BuildConfig.h"
#include "base/Log.h"
#include "base/Utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTimer>
#include <QtDebug>

namespace {
// Messages of the tool itself, matched as substrings of its output.
const char noUpdatesText[] = "There are currently no updates available";
const char noSourcesText[] =
    "Cannot retrieve remote tree No package sources set for this application..";
} // namespace

Update::Update(QObject *parent, const QString &toolPath) : QObject(parent), m_toolPath(toolPath)
{
    setObjectName(QStringLiteral("Update"));
    const QString toolName = Utils::platformExecutable(QStringLiteral("maintenancetool"), false);
    if (m_toolPath.isEmpty())
        m_toolPath = QDir::toNativeSeparators(
            QStringLiteral("%1/%2").arg(QCoreApplication::applicationDirPath(), toolName));
    // The path is checked once, here; a tool installed later is not seen by this object.
    if (!QFileInfo::exists(m_toolPath)) {
        m_enabled = false;
        Log::warning(this) << QStringLiteral("Disabled, '%1' does not exist")
                                  .arg(QFileInfo(m_toolPath).fileName());
    }
}

void Update::check()
{
    if (!m_enabled)
        return;
    // A previous run is dropped; its finished handler then sees a different m_process and does
    // nothing.
    if (m_process)
        m_process->deleteLater();
    QProcess *process = new QProcess(this);
    m_process = process;
    // Merged channels put the tool's error messages into the same output that is searched below.
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process](int, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && process == m_process)
                    checkForUpdatesProcessFinished();
            });
    process->start(m_toolPath, {QStringLiteral("--checkupdates")});
    // The guard becomes null if the process is deleted before the timeout, and the lambda then
    // does nothing. A killed process ends with CrashExit, which the finished handler ignores.
    QTimer::singleShot(m_checkTimeout, this, [process = QPointer<QProcess>(process)]() {
        if (process && process->state() != QProcess::NotRunning)
            process->kill();
    });
}

void Update::checkForUpdatesProcessFinished()
{
    if (!m_process)
        return;
    const QString output = QString::fromUtf8(m_process->readAll());
    // The tool's own no-update text ends the check here, without a signal.
    if (output.contains(QLatin1String(noUpdatesText)))
        return;
    if (output.contains(QLatin1String(noSourcesText))) {
        Log::info(this) << output;
        return;
    }

    const QString appName = QString::fromUtf8(BuildConfig::appName);
    QStringList versions;
    QDomDocument document;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    if (document.setContent(output, &errorMessage, &errorLine, &errorColumn)) {
        const QDomNodeList updates = document.elementsByTagName(QStringLiteral("update"));
        for (int i = 0; i < updates.size(); ++i) {
            const QDomNode node = updates.at(i);
            if (!node.isElement())
                continue;
            const QDomElement element = node.toElement();
            const QString name = element.attribute(QStringLiteral("name"));
            const QString version = element.attribute(QStringLiteral("version"));
            // Only update elements that name this application and carry a version count. For
            // example, an element with name set to the application name and version "2.1" adds
            // "2.1".
            if (!version.isEmpty() && name == appName)
                versions.append(version);
        }
    } else if (!output.contains(QLatin1Char('<'))) {
        Log::warning(this) << "The document does not have a root element";
    } else {
        Log::warning(this) << "Failed to parse updates XML: " << errorMessage << " at line "
                           << errorLine << " column " << errorColumn;
    }

    if (versions.isEmpty()) {
        Log::info(this) << noUpdatesText;
        // An empty string tells listeners that there is no new version.
        emit newVersionIsAvailable(QString());
        return;
    }
    Log::info(this) << "New version is available for " << appName << ": " << versions.first();
    emit newVersionIsAvailable(versions.first());
}

void Update::updateApp()
{
    if (!m_enabled)
        return;
    qint64 pid = 0;
    // The tool is started detached, so it keeps running when this program quits; pid stays 0 when
    // it did not start.
    const bool started =
        QProcess::startDetached(m_toolPath, {QStringLiteral("--updater")}, QString(), &pid);
    Log::info(this) << "Maintenance tool started in update mode: " << Utils::boolString(started)
                    << ", pid: " << pid;
}
