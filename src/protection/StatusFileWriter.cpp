/*
 * Keeps a map from file path to latest content under one mutex. write() replaces any waiting
 * content for the same path and wakes the thread. The thread takes one entry at a time and writes
 * it outside the lock; when the map is empty again, it wakes waiters and runs the queued
 * whenWritten actions. m_busy covers the write in progress, so waiters never see an idle state
 * between taking an entry and finishing it.
 */
#include "protection/StatusFileWriter.h"

#include "base/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QtDebug>

#include <chrono>

namespace {
const char *const logName = "StatusFileWriter";
} // namespace

StatusFileWriter &StatusFileWriter::instance()
{
    static StatusFileWriter writer;
    return writer;
}

// m_thread is the last member, so the mutex, condition variables and map it uses are built before
// run() starts.
StatusFileWriter::StatusFileWriter() : m_thread([this] { run(); }) {}

StatusFileWriter::~StatusFileWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join(); // what is pending is written first
}

void StatusFileWriter::write(const QString &path, const QByteArray &content)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.insert(path, content);
    }
    m_wake.notify_one();
}

bool StatusFileWriter::waitForWritten(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_pending.isEmpty() && !m_busy; });
}

void StatusFileWriter::whenWritten(std::function<void()> action)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pending.isEmpty() || m_busy) {
            m_whenWritten.append(std::move(action));
            return;
        }
    }
    action();
}

void StatusFileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // After m_quit the loop still takes entries until the map is empty, so the destructor's
        // join writes everything pending.
        m_wake.wait(lock, [this] { return m_quit || !m_pending.isEmpty(); });
        if (m_pending.isEmpty()) // and m_quit
            return;
        const QString path = m_pending.firstKey();
        const QByteArray content = m_pending.take(path);
        m_busy = true;
        lock.unlock();
        writeFile(path, content);
        lock.lock();
        m_busy = false;
        if (m_pending.isEmpty()) {
            m_idle.notify_all();
            // The actions run without the lock, so one of them may call write() or whenWritten()
            // again without deadlock.
            const QList<std::function<void()>> actions = std::move(m_whenWritten);
            m_whenWritten.clear();
            lock.unlock();
            for (const std::function<void()> &action : actions)
                action();
            lock.lock();
        }
    }
}

bool StatusFileWriter::writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The lock that QSettings takes around its own writes of the file.
    QLockFile lock(path + QStringLiteral(".lock"));
    // Written also without it after a while: a lost lock must not lose the flags.
    lock.tryLock(2000);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        Log::warning(logName) << "Can't write '" << QFileInfo(path).fileName()
                              << "': " << file.errorString();
        return false;
    }
    return true;
}
