// Writes a zip archive of files (QuaZip), with limits for files found by folder walks.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class ZipArchive : public QObject
{
    Q_OBJECT

public:
    explicit ZipArchive(QObject *parent = nullptr);

    bool compress(const QStringList &inputs, const QString &archivePath, const QString &comment,
                  int countLimit, qint64 sizeLimit);
    bool archive(const QStringList &filePaths, const QString &archivePath, const QString &comment);
    void recurseAddDir(const QString &folder, QStringList &result, int countLimit,
                       qint64 sizeLimit);

private:
    QString m_archivePath;
};
