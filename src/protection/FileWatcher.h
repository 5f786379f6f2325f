#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QTimer>

class QFileSystemWatcher;

// Follows one growing text file line by line: every second and on every change notice it
// reads what was added. In parsing mode it reads the proxy's blocked-names lines (four tab
// separated fields) and passes on the refused name of each line logged since it was
// created; in raw mode it passes on every line.
class FileWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FileWatcher(QObject *parent = nullptr);

    void setFile(const QString &fileName, bool parsingMode, bool verbose);
    bool isOpen() const;

    static QString timeFormat();

signals:
    void lineReaded(QString line);

protected slots:
    void onFileChanged(QString path);
    void onTimerEvent();

protected:
    bool readLines();
    // Text added to the file: every line it completes (with what was pending) is processed,
    // the start of an unfinished line is kept. Returns whether a non-empty line was read.
    bool processData(const QByteArray &added);
    void processLine(const QString &line);

private:
    QFile m_file;
    QTimer m_timer;
    QFileSystemWatcher *m_fileSystemWatcher = nullptr;
    QByteArray m_pending; // the start of a line whose end is not written yet
    QString m_lastLine;
    QDateTime m_startTime;
    bool m_parsingMode = false;
    bool m_verbose = false;
};
