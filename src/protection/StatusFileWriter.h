// Writes small files on a thread of its own, so that the caller never waits for the disk.
// One process-wide writer: the contents of a file reach it in the order they were handed
// over, and only the latest of them is written when several are waiting. Each write is
// atomic (a new file renamed over the old one) and flushed to the disk before the rename.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class StatusFileWriter
{
public:
    static StatusFileWriter &instance();
    ~StatusFileWriter();

    StatusFileWriter(const StatusFileWriter &) = delete;
    StatusFileWriter &operator=(const StatusFileWriter &) = delete;

    // Hands over the whole new content of a file; returns at once.
    void write(const QString &path, const QByteArray &content);
    // Blocks until every write handed over so far is in its file, or the time is up.
    bool waitForWritten(int timeoutMs = 5000);
    // Runs `action` once every write handed over so far is in its file: at once on the
    // calling thread when nothing is pending, otherwise later on the writer's thread.
    void whenWritten(std::function<void()> action);

private:
    StatusFileWriter();
    void run();
    static bool writeFile(const QString &path, const QByteArray &content);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    QMap<QString, QByteArray> m_pending;
    QList<std::function<void()>> m_whenWritten;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_thread;
};
