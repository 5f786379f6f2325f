/*
 * Routes all Qt log output into one file per start and out through logMessageAdded. instance()
 * keeps calling initialize() until the log folder exists, old files are pruned, the file is open
 * and logMessageHandler is installed. After that, each message passes the filter, is formatted by
 * Qt with the fixed pattern and reaches appendToLog, which writes it under m_fileMutex. flush()
 * only waits on that mutex.
 */
#include "base/Logger.h"

#include "base/AppPaths.h"
#include "base/Log.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>
#include <QtGlobal>

namespace {
// Installed by initialize(); Qt calls it for the messages of every thread.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (Logger::containsFilteredMessage(message))
        return;
    // simplified() collapses whitespace, newlines included, into single spaces, so each message
    // stays one line in the file.
    Logger::instance()->appendToLog(qFormatLogMessage(type, context, message.simplified()));
}

} // namespace

Logger::Logger()
{
    setObjectName(QStringLiteral("Logger"));
}

Logger::~Logger()
{
    // Messages of what still ends after this go to the default output.
    if (m_initialized)
        qInstallMessageHandler(nullptr);
}

Logger *Logger::instance()
{
    // Constructed on the first call and destroyed at program exit, when the destructor hands
    // messages back to Qt's default output.
    static Logger logger;
    logger.initialize();
    return &logger;
}

QStringList Logger::excludeList()
{
    return {
        QStringLiteral("org.freedesktop"), QStringLiteral("Invalid version or not a cyphertext."),
        QStringLiteral("Unrecognized option or missing or extra parameter(s) in [PUSH-OPTIONS]:")};
}

QString Logger::messagePattern()
{
    return QStringLiteral("%{time %1}\t%{type}%2%{message}")
        .arg(QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("\t"));
}

bool Logger::initialize()
{
    if (m_initialized)
        return true;

    const QString dataFolder = AppPaths::userAppDataLogDir();
    QDir folder(dataFolder);
    // On failure m_initialized stays false, so the next instance() call tries again; this warning
    // goes to the default output because the handler is not installed yet.
    if (!folder.exists(m_folderName) && !folder.mkpath(m_folderName)) {
        Log::warning(this) << "Log folder does not exists or cannot be created: " << dataFolder
                           << ", " << m_folderName;
        return false;
    }
    if (!folder.cd(m_folderName)) {
        Log::warning(this) << "Cannot change path to log folder: " << dataFolder << ", "
                           << m_folderName;
        return false;
    }

    // Runs before the new file is made: with 10 it keeps nine older .log files, which makes ten
    // with the new one.
    cleanUpLogFolder(folder, m_maxLogFiles);

    // The name is the start time in yyyy-MM-dd_hh-mm-ss form followed by "-app.log". Because the
    // file is opened in append mode, two starts within the same second share one file.
    m_fileName = QStringLiteral("%1-app.%2")
                     .arg(QDateTime::currentDateTime().toString(m_fileTimeFormat), m_extension);
    qSetMessagePattern(messagePattern());

    m_logFile.setFileName(folder.filePath(m_fileName));
    // Unbuffered: every write goes straight to the kernel.
    if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text |
                        QIODevice::Unbuffered))
        return false;
    // The flag is set before the handler is installed, so the first message the handler receives
    // is already written to the file.
    m_initialized = true;
    qInstallMessageHandler(logMessageHandler);
    m_logDirPath = folder.absolutePath();
    return true;
}

QString Logger::logFilePath() const
{
    return m_initialized ? QFileInfo(m_logFile).absoluteFilePath() : QString();
}

void Logger::cleanUpLogFolder(const QDir &folder, int maxFiles)
{
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Time);
    int counter = 0;
    for (const QFileInfo &file : files) {
        // completeSuffix is everything after the first dot: "x.log" counts, while "a.b.log"
        // (suffix "b.log") is skipped.
        if (file.completeSuffix() != QLatin1String("log"))
            continue;
        ++counter;
        // Example with maxFiles 10: the .log files counted 1 to 9 stay, and the tenth and every
        // later one is deleted. maxFiles 1 or 0 deletes all of them.
        if (counter >= maxFiles)
            QFile::remove(file.absoluteFilePath());
    }
}

QString Logger::headerString(const QString &text)
{
    return QStringLiteral("========== %1 ==========").arg(text.toUpper());
}

void Logger::qInfoLog(const QString &objectName, const QString &message)
{
    Log::info(objectName) << message;
}

void Logger::qmlLog(const QString &objectName, const QString &message)
{
    qInfoLog(objectName, message);
}

void Logger::appendToLog(const QString &line)
{
    if (m_initialized) {
        QByteArray bytes = line.toUtf8();
        bytes.append('\n');
        const std::lock_guard<std::mutex> lock(m_fileMutex);
        // One write for the whole line (QFile repeats it after a short write or a signal).
        // A failed write cannot be logged; the line still reaches the log window.
        m_logFile.write(bytes);
    }
    // Emitted in the thread that logged the message, and also while the file is not open, so the
    // log window still receives the line.
    emit logMessageAdded(line);
}

void Logger::flush()
{
    // Taking and releasing the lock waits for a write in progress. Earlier writes already reached
    // the kernel, because the file is unbuffered.
    const std::lock_guard<std::mutex> lock(m_fileMutex);
}

bool Logger::containsFilteredMessage(const QString &message)
{
    if (message.simplified().isEmpty())
        return true;
    // Built from excludeList() on the first call only; the match below is a plain substring test.
    static const QStringList excluded = excludeList();
    for (const QString &entry : excluded) {
        if (message.contains(entry))
            return true;
    }
    return false;
}
