/*
 * Reads a file a piece at a time from where the last read stopped. setFile opens it and starts a
 * one-second timer, and change notices from QFileSystemWatcher also call readLines. Each read
 * appends bytes to a pending buffer that processData cuts into lines; complete lines go to
 * processLine, which emits them raw or, in parsing mode, emits one field. The file is read from
 * its start when opened, so in parsing mode the start time filters out older entries, while raw
 * mode passes on every existing line.
 */
#include "protection/FileWatcher.h"

#include "base/Log.h"

#include <QDebug>
#include <QFileSystemWatcher>
#include <QStringList>

FileWatcher::FileWatcher(QObject *parent)
    : QObject(parent), m_fileSystemWatcher(new QFileSystemWatcher(this)),
      m_startTime(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("FileWatcher"));
    // Log times carry whole seconds: a line of the very second the follower was created
    // counts as new.
    m_startTime.setTime(
        QTime(m_startTime.time().hour(), m_startTime.time().minute(), m_startTime.time().second()));
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &FileWatcher::onTimerEvent);
    connect(m_fileSystemWatcher, &QFileSystemWatcher::fileChanged, this,
            &FileWatcher::onFileChanged);
}

QString FileWatcher::timeFormat()
{
    return QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

void FileWatcher::setFile(const QString &fileName, bool parsingMode, bool verbose)
{
    m_parsingMode = parsingMode;
    m_verbose = verbose;
    if (m_file.isOpen())
        m_file.close();
    m_pending.clear();
    m_skippingLine = false;
    m_file.setFileName(fileName);
    // When the file can't be opened, neither the path watch nor the timer is changed, and reads
    // return false until a later setFile succeeds.
    if (!m_file.open(QIODevice::ReadOnly)) {
        Log::critical(this) << QStringLiteral("Can't open file '%1'!").arg(fileName);
        return;
    }
    const QStringList watched = m_fileSystemWatcher->files();
    // Only one path is watched at a time: the previous file's path is dropped before the new one
    // is added.
    if (!watched.isEmpty())
        m_fileSystemWatcher->removePaths(watched);
    m_fileSystemWatcher->addPath(fileName);
    m_timer.start();
}

bool FileWatcher::isOpen() const
{
    return m_file.isOpen();
}

void FileWatcher::onFileChanged(QString path)
{
    Q_UNUSED(path)
    readLines();
}

void FileWatcher::onTimerEvent()
{
    readLines();
}

bool FileWatcher::readLines()
{
    if (!m_file.isOpen())
        return false;
    // A file that shrank was truncated or replaced by the proxy: read it from the start.
    if (m_file.size() < m_file.pos()) {
        m_file.seek(0);
        m_pending.clear();
        m_skippingLine = false;
    }
    const bool readSome = processData(m_file.read(maxReadPerTurn));
    // The flag keeps at most one extra turn queued, however many timer ticks and change notices
    // arrive while a backlog remains.
    if (!m_turnQueued && m_file.isOpen() && !m_file.atEnd()) {
        m_turnQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_turnQueued = false;
                readLines();
            },
            Qt::QueuedConnection);
    }
    return readSome;
}

bool FileWatcher::processData(const QByteArray &added)
{
    m_pending += added;
    bool readSome = false;
    int start = 0;
    for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n', start)) {
        const int lineStart = start;
        const int length = end - start;
        start = end + 1;
        if (m_skippingLine) { // the rest of a line too long to keep
            m_skippingLine = false;
            continue;
        }
        if (length > maxLineLength) {
            logLineSkipped();
            continue;
        }
        QString line = QString::fromUtf8(m_pending.constData() + lineStart, length);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        readSome = true;
        if (m_verbose)
            Log::info(this) << line;
        // An identical consecutive line is read but not processed again; m_lastLine follows every
        // non-empty line.
        if (line != m_lastLine)
            processLine(line);
        m_lastLine = line;
    }
    m_pending.remove(0, start);
    // Example: a 200 KiB line with no end yet, after two 64 KiB reads, leaves 128 KiB pending.
    // That is over the limit, so one warning is logged, the buffer is dropped and the rest of the
    // line up to the next newline is skipped.
    if (m_pending.size() > maxLineLength) {
        if (!m_skippingLine)
            logLineSkipped();
        m_pending.clear();
        m_skippingLine = true;
    }
    return readSome;
}

void FileWatcher::logLineSkipped() const
{
    Log::warning(this) << QStringLiteral("A line longer than %1 bytes skipped").arg(maxLineLength);
}

void FileWatcher::processLine(const QString &line)
{
    if (!m_parsingMode) {
        emit lineReaded(line);
        return;
    }
    const QStringList parts = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
    if (parts.size() != 4) {
        Log::critical(this) << QStringLiteral("Can't process line (%1)").arg(line);
        return;
    }
    QString time = parts.at(0);
    time.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QDateTime logged = QDateTime::fromString(time, timeFormat());
    if (!logged.isValid()) {
        Log::critical(this) << QStringLiteral("Can't process line (%1)").arg(line);
        return;
    }
    // Lines stamped before the creation second are history, not new refusals.
    if (logged < m_startTime)
        return;
    emit lineReaded(parts.at(2));
}
