#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QTimer>

class QFileSystemWatcher;

// Follows one growing text file line by line: every second and on every change notice it
// reads what was added, at most maxReadPerTurn bytes at a time; a larger backlog (a long
// log met at the start) is read on in the following turns of the event loop, so that the
// interface never waits for it. A line longer than maxLineLength is skipped. In parsing mode it
// reads the proxy's blocked-names lines (four tab separated fields) and passes on the refused name
// of each line logged since it was created; in raw mode it passes on every line.
class FileWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxReadPerTurn = 64 * 1024;
    static constexpr int maxLineLength = 64 * 1024;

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
    // Reads the next piece of what was added; queues the next turn when more is waiting.
    bool readLines();
    // Text added to the file: every line it completes (with what was pending) is processed,
    // the start of an unfinished line is kept. Returns whether a non-empty line was read.
    bool processData(const QByteArray &added);
    void processLine(const QString &line);
    void logLineSkipped() const;

private:
    QFile m_file;
    QTimer m_timer;
    QFileSystemWatcher *m_fileSystemWatcher = nullptr;
    QByteArray m_pending;        // the start of a line whose end is not written yet
    bool m_skippingLine = false; // within a line too long to keep, up to its end
    bool m_turnQueued = false;   // a further read is queued
    QString m_lastLine;
    QDateTime m_startTime;
    bool m_parsingMode = false;
    bool m_verbose = false;
};
