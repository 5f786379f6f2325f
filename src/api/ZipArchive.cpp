/*
 * Builds a zip with QuaZip from a list of files and folders. compress() turns the inputs into a
 * flat file list, descending into folders through recurseAddDir with per-folder limits. archive()
 * then writes each file as a deflated entry. Any failed open, write or close ends the run with
 * false after a log warning.
 */
#include "api/ZipArchive.h"

#include "base/Log.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

ZipArchive::ZipArchive(QObject *parent) : QObject(parent)
{
    setObjectName("ZipArchive");
}

bool ZipArchive::compress(const QStringList &inputs, const QString &archivePath,
                          const QString &comment, int countLimit, qint64 sizeLimit)
{
    // Recorded before any check, so it holds the target path even when compression fails.
    m_archivePath = archivePath;
    QStringList files;
    for (const QString &input : inputs) {
        const QString path = QDir::fromNativeSeparators(input);
        const QFileInfo info(path);
        // Missing inputs are only skipped. False comes back when no existing file is left to add.
        if (!info.exists()) {
            Log::warning(this) << QString("File doesn't exist, skipping: '%1'").arg(path);
        } else if (info.isDir()) {
            recurseAddDir(path, files, countLimit, sizeLimit);
        } else {
            files.append(QDir::toNativeSeparators(path));
        }
    }
    if (files.isEmpty()) {
        Log::warning(this) << "Input list is empty";
        return false;
    }
    return archive(files, archivePath, comment);
}

void ZipArchive::recurseAddDir(const QString &folder, QStringList &result, int countLimit,
                               qint64 sizeLimit)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Time);
    int added = 0;
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            return;
        if (entry.isDir()) {
            recurseAddDir(entry.filePath(), result, countLimit, sizeLimit);
            continue;
        }
        // Oversized files are passed over without being counted. With 5242880, a 6 MiB log is left
        // out and the next file is tried.
        if (entry.size() > sizeLimit)
            continue;
        result.append(entry.filePath());
        ++added;
        // A countLimit of 0 or less means no limit.
        if (countLimit > 0 && added >= countLimit)
            return;
    }
}

bool ZipArchive::archive(const QStringList &filePaths, const QString &archivePath,
                         const QString &comment)
{
    QuaZip zip(archivePath);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdCreate)) {
        Log::warning(this) << QString("Zip error: %1").arg(zip.getZipError());
        return false;
    }
    for (const QString &path : filePaths) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        QFile input(info.filePath());
        if (!input.open(QIODevice::ReadOnly)) {
            Log::warning(this) << QString("Can't open input file '%1'").arg(input.errorString());
            return false;
        }
        QuaZipFile output(&zip);
        // The entry is stored under the bare file name, so the folder layout is not kept.
        // Compression is deflate at the default level.
        if (!output.open(QIODevice::WriteOnly, QuaZipNewInfo(info.fileName(), info.filePath()),
                         nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
            Log::warning(this) << QString("Can't open output file '%1'").arg(output.getZipError());
            return false;
        }
        // Data is copied in 64 KiB chunks, and a short write or a zip error stops the run at once.
        char buffer[65536];
        qint64 read = 0;
        while ((read = input.read(buffer, sizeof(buffer))) > 0) {
            if (output.write(buffer, read) != read || output.getZipError() != UNZ_OK) {
                Log::warning(this) << QString("Zip error: %1").arg(output.getZipError());
                return false;
            }
        }
        output.close();
        if (output.getZipError() != UNZ_OK) {
            Log::warning(this) << QString("Zip error: %1").arg(output.getZipError());
            return false;
        }
        input.close();
        Log::info(this) << QString("Added: '%1'").arg(info.absoluteFilePath());
    }
    if (!comment.isEmpty())
        zip.setComment(comment);
    // The zip's own error is checked after closing as well, since the archive's central directory
    // is written on close.
    zip.close();
    if (zip.getZipError() != UNZ_OK) {
        Log::warning(this) << QString("Zip error: %1").arg(zip.getZipError());
        return false;
    }
    return true;
}
