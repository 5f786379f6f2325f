#pragma once

#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>

// Writes every message of the program into one log file per start, in the per-user log
// folder, with the fixed line format "time<TAB>type<TAB>message", keeps at most ten log
// files and drops known noise. Every written line is also announced for the log window.
// Each line is handed to the kernel (one write of the whole line, no sync) before the
// logging call returns, so that a crash right after it loses nothing; lines of several
// threads are written whole, one after the other.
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

    // Writes the line to the file and announces it.
    void appendToLog(const QString &line);
    // Returns once every line handed over so far is in the file (a line that another thread
    // is writing at that moment included).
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

    const int m_maxLogFiles = 10;
    QFile m_logFile;
    QString m_fileName;
    const QString m_timeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QString m_folderName = QStringLiteral("logs");
    QString m_logDirPath;
    const QString m_extension = QStringLiteral("log");
    const QString m_fileTimeFormat = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
    std::atomic<bool> m_initialized{false};
    std::mutex m_fileMutex; // one line at a time into the file
};
