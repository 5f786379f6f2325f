#pragma once

#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <condition_variable>
#include <mutex>
#include <thread>

// Writes every message of the program into one log file per start, in the per-user log
// folder, with the fixed line format "time<TAB>type<TAB>message", keeps at most ten log
// files and drops known noise. Every written line is also announced for the log window.
// The lines reach the file through a writer thread of the logger's own, in the order they
// were logged, so that no thread that logs waits for the disk: each line is written as soon
// as the writer gets to it (a crash loses only lines not yet written), and the lines still
// waiting are written before the logger goes at the program's end (or on flush()).
class Logger : public QObject
{
    Q_OBJECT

public:
    // The singleton; every call also tries to initialise it until that has succeeded.
    static Logger *instance();

    bool initialize();
    bool isInitialized() const { return m_initialized; }
    QString logDirPath() const { return m_logDirPath; }
    QString logFilePath() const;

    static QString headerString(const QString &text);
    static void qInfoLog(const QString &objectName, const QString &message);
    Q_INVOKABLE void qmlLog(const QString &objectName, const QString &message);

    // Hands the line to the writer thread and announces it; returns at once.
    void appendToLog(const QString &line);
    // Blocks until every line handed over so far is in the file.
    void flush();

    // True for messages that are not logged: blank ones, and those containing an entry of
    // the exclude list.
    static bool containsFilteredMessage(const QString &message);
    // Deletes the oldest ".log" files of the folder so that, with the next new file, at
    // most maxFiles remain. Files with other complete suffixes are left alone.
    static void cleanUpLogFolder(const QDir &folder, int maxFiles);
    static QStringList excludeList();
    static QString messagePattern();

signals:
    void logMessageAdded(const QString &message);

private:
    Logger();
    ~Logger() override;
    void writeLines();

    const int m_maxLogFiles = 10;
    QFile m_logFile;
    QString m_fileName;
    const QString m_timeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QString m_folderName = QStringLiteral("logs");
    QString m_logDirPath;
    const QString m_extension = QStringLiteral("log");
    const QString m_fileTimeFormat = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
    bool m_initialized = false;
    QTextStream m_stream; // used by the writer thread only, once it runs

    std::mutex m_queueMutex;
    std::condition_variable m_queueWake;
    std::condition_variable m_queueIdle;
    QStringList m_queue;
    bool m_writing = false;
    bool m_writerWaiting = false;
    bool m_stopWriter = false;
    std::thread m_writer;
};
