#include "base/Logger.h"

#include "base/AppPaths.h"
#include "base/Log.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>
#include <QtGlobal>

#include <chrono>

namespace {
// How long the writer lets a burst of lines gather before it writes them.
const int collectMs = 2;

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (Logger::containsFilteredMessage(message))
        return;
    Logger::instance()->appendToLog(qFormatLogMessage(type, context, message.simplified()));
    if (type == QtFatalMsg) // the program ends right after this line
        Logger::instance()->flush();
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
    if (!m_writer.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopWriter = true;
    }
    m_queueWake.notify_one();
    m_writer.join(); // writes what is still waiting first
}

Logger *Logger::instance()
{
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

    cleanUpLogFolder(folder, m_maxLogFiles);

    m_fileName = QStringLiteral("%1-app.%2")
                     .arg(QDateTime::currentDateTime().toString(m_fileTimeFormat), m_extension);
    qSetMessagePattern(messagePattern());

    m_logFile.setFileName(folder.filePath(m_fileName));
    if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    m_stream.setDevice(&m_logFile);
    m_stream.setCodec("UTF-8");
    m_writer = std::thread([this] { writeLines(); });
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
        if (file.completeSuffix() != QLatin1String("log"))
            continue;
        ++counter;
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
    qInfo().noquote().nospace() << objectName << ": " << message;
}

void Logger::qmlLog(const QString &objectName, const QString &message)
{
    qInfoLog(objectName, message);
}

void Logger::appendToLog(const QString &line)
{
    if (m_writer.joinable()) {
        bool wake = false;
        {
            const std::lock_guard<std::mutex> lock(m_queueMutex);
            m_queue.append(line);
            wake = m_writerWaiting; // a busy writer looks again when done
            m_writerWaiting = false;
        }
        if (wake)
            m_queueWake.notify_one();
    }
    emit logMessageAdded(line);
}

void Logger::flush()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    m_queueIdle.wait(lock,
                     [this] { return !m_writer.joinable() || (m_queue.isEmpty() && !m_writing); });
}

// The writer thread: takes what is waiting, writes it and hands it to the system at once.
void Logger::writeLines()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        while (!m_stopWriter && m_queue.isEmpty()) {
            m_writerWaiting = true;
            m_queueWake.wait(lock);
            m_writerWaiting = false;
        }
        if (m_queue.isEmpty()) // and stopping
            return;
        // Lines come in bursts: one write for the burst instead of a wake-up for each line.
        if (!m_stopWriter) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(collectMs));
            lock.lock();
        }
        const QStringList lines = std::move(m_queue);
        m_queue.clear();
        m_writing = true;
        lock.unlock();
        for (const QString &line : lines)
            m_stream << line << '\n';
        m_stream.flush();
        lock.lock();
        m_writing = false;
        if (m_queue.isEmpty())
            m_queueIdle.notify_all();
    }
}

bool Logger::containsFilteredMessage(const QString &message)
{
    if (message.simplified().isEmpty())
        return true;
    static const QStringList excluded = excludeList();
    for (const QString &entry : excluded) {
        if (message.contains(entry))
            return true;
    }
    return false;
}
