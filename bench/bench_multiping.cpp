// Latency: one MultiPing batch of 2,000 loopback addresses. Prints the wall time against
// the 1,000 ms request time-out, and the peak memory and thread count during the batch.
// Needs root (or net.ipv4.ping_group_range) for ICMP sockets.
#include "servers/MultiPing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
long statusValue(const char *key)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses.append(QString("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));

    const long rssBefore = statusValue("VmRSS:");
    const long threadsBefore = statusValue("Threads:");
    // Sampled from a thread of its own: the event loop is busy while the batch starts.
    std::atomic<long> peakThreads{threadsBefore};
    std::atomic<bool> sampling{true};
    std::thread sampler([&] {
        while (sampling) {
            peakThreads = std::max(peakThreads.load(), statusValue("Threads:"));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    MultiPing ping;
    QElapsedTimer timer;
    QStringList report;
    QObject::connect(&ping, &MultiPing::lastRequestFinished, [&](const QStringList &data) {
        report = data;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    qint64 dispatched = 0;
    QTimer::singleShot(0, [&] {
        timer.start();
        ping.sendRequest(addresses);
        dispatched = timer.elapsed();
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    app.exec();
    const qint64 wall = timer.elapsed();
    sampling = false;
    sampler.join();

    int failed = 0;
    for (const QString &entry : report)
        failed += entry.endsWith(":100000") ? 1 : 0;
    std::printf("batch: %d loopback addresses, %d reported, %d failed (uid %d)\n", count,
                int(report.size()), failed, int(::geteuid()));
    std::printf("wall time: %lld ms = %.2fx the %d ms time-out (target: at most 1.3x)\n",
                static_cast<long long>(wall), double(wall) / MultiPing::requestTimeoutMs,
                MultiPing::requestTimeoutMs);
    std::printf("all %d measurements started (threads created) after %lld ms\n", count,
                static_cast<long long>(dispatched));
    std::printf("memory: peak RSS %ld kB (before the batch %ld kB)\n", statusValue("VmHWM:"),
                rssBefore);
    std::printf("threads: peak %ld (before the batch %ld)\n", peakThreads.load(), threadsBefore);
    return report.size() == count ? 0 : 1;
}
