// Gathers the program's and the service's log files and a settings dump into one zip
// archive for a feedback report, and removes these temporary files again.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class LogCollector : public QObject
{
    Q_OBJECT

public:
    explicit LogCollector(QObject *parent = nullptr);
    ~LogCollector() override;

    QString collect(const QStringList &folders, const QStringList &extraFiles);
    QString archivePath() const { return m_archivePath; }
    static QStringList appLogFiles(const QString &folder);

    // The program's own temporary folder (mode 0700, removed at exit); the archive and
    // the settings dump are written here, not openly in the shared temporary folder.
    static QString temporaryFolder();

public slots:
    void cleanup();

private:
    QString m_archivePath;
    QStringList m_extraFiles;
};
