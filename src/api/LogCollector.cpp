/*
 * Gathers the service's fixed log files, the *.log files of the given folders and any extra files
 * the caller passes into one zip in the program's private temporary folder. The collector owns the
 * archive and the extra files it was handed. cleanup() deletes them, and it runs both before each
 * collect() and in the destructor, so whoever owns the collector decides how long the archive
 * lives.
 */
#include "api/LogCollector.h"

#include "BuildConfig.h"
#include "api/ZipArchive.h"
#include "base/AppPaths.h"
#include "base/Log.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

LogCollector::LogCollector(QObject *parent) : QObject(parent)
{
    setObjectName("LogCollector");
}

LogCollector::~LogCollector()
{
    cleanup();
}

QString LogCollector::temporaryFolder()
{
    // Function-local static: it is created on the first call and shared by every later call for
    // the life of the process. QTemporaryDir replaces XXXXXX with random characters.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/") +
                                QString::fromUtf8(BuildConfig::brandId) +
                                QStringLiteral("-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

QStringList LogCollector::appLogFiles(const QString &folder)
{
    QStringList result;
    const QDir dir(folder);
    // Only the top level is listed, not subfolders, and each path is made absolute with forward
    // slashes.
    const QStringList names = dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::NoSort);
    for (const QString &name : names)
        result.append(QDir::fromNativeSeparators(dir.absoluteFilePath(name)));
    return result;
}

QString LogCollector::collect(const QStringList &folders, const QStringList &extraFiles)
{
    // Removes the previous archive and extra files first, so one collector holds at most one
    // archive at a time.
    cleanup();
    const QString folder = temporaryFolder();
    if (folder.isEmpty()) {
        Log::warning(this) << "No temporary folder";
        return {};
    }
    const QString archivePath =
        QString("%1/%2_logs_%3.zip")
            .arg(folder, QString::fromUtf8(BuildConfig::brandId),
                 QDateTime::currentDateTime().toString("yyyy-MM-dd_hh-mm-ss"));

    QStringList files = {
        AppPaths::logPropertyDataPath(AppPaths::Installation),
        AppPaths::logPropertyDataPath(AppPaths::VpnService),
        AppPaths::dnsDataFileNamePath(),
        AppPaths::logPropertyDataPath(AppPaths::Dns),
        AppPaths::logPropertyDataPath(AppPaths::OpenVpnService),
        AppPaths::logPropertyDataPath(AppPaths::WireGuardService),
        AppPaths::logPropertyDataPath(AppPaths::PostInstall),
        AppPaths::logPropertyDataPath(AppPaths::PostUninstall),
    };
    for (const QString &logFolder : folders)
        files.append(appLogFiles(logFolder));
    // Empty entries are skipped, so a caller can pass an empty path when a file could not be made.
    // Each kept extra is recorded so that cleanup() deletes it later.
    for (const QString &extra : extraFiles) {
        if (extra.isEmpty())
            continue;
        files.append(extra);
        m_extraFiles.append(extra);
    }
    files.removeDuplicates();
    std::sort(files.begin(), files.end());

    ZipArchive zip;
    // No archive comment is written. Any folder among the inputs keeps at most its 10 newest
    // files, each no larger than 5242880 bytes (5 MiB).
    if (zip.compress(files, archivePath, QString(), 10, 5242880)) {
        m_archivePath = archivePath;
        return archivePath;
    }
    // A failed write may leave a partial archive behind: remove it with the rest.
    if (QFile::exists(archivePath))
        m_archivePath = archivePath;
    return {};
}

void LogCollector::cleanup()
{
    for (const QString &file : qAsConst(m_extraFiles)) {
        if (QFile::exists(file))
            QFile::remove(file);
    }
    m_extraFiles.clear();
    if (!m_archivePath.isEmpty() && QFile::exists(m_archivePath))
        QFile::remove(m_archivePath);
    m_archivePath.clear();
}
