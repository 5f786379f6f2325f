// Small helpers shared by the benchmarks that time tunnels in the test network.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace BenchSupport {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median and spread of a set of per-pair figures, as one line.
inline QByteArray spread(std::vector<double> values, const char *unit = "")
{
    if (values.empty())
        return "no values";
    std::sort(values.begin(), values.end());
    return QStringLiteral("median %1%4, quartiles %2-%3, range %5-%6 (%7 pairs)")
        .arg(median(values), 0, 'f', 3)
        .arg(values[values.size() / 4], 0, 'f', 3)
        .arg(values[values.size() * 3 / 4], 0, 'f', 3)
        .arg(QString::fromLatin1(unit))
        .arg(values.front(), 0, 'f', 3)
        .arg(values.back(), 0, 'f', 3)
        .arg(values.size())
        .toLatin1();
}

// Runs the event loop until the condition holds or the time is up; the condition's answer.
// Blocks between events (a spinning wait would take a core from the measured programs);
// a 20 ms tick re-checks conditions that no event of this process announces.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(20);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}

// The client's own configuration text for the bare openvpn program: the same options,
// with the credentials from a file instead of the management dialogue.
inline QByteArray bareConfiguration(const QString &clientConfig, const QString &credentials)
{
    QFile file(clientConfig);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray result;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("management "))
            continue;
        if (line.trimmed() == "auth-user-pass")
            result += "auth-user-pass " + QFile::encodeName(credentials) + "\n";
        else
            result += line + "\n";
    }
    return result;
}

// Times the bare openvpn program with a configuration: from its start to "Initialization
// Sequence Completed" and from SIGTERM to its end, in milliseconds. False, with its output,
// when it did not connect in 30 s.
struct BareTimes
{
    double connect = 0;
    double reconnect = 0; // SIGKILL, wait for the end, start again, connected
    double stop = 0;
    QByteArray output;
};

inline bool timeBareOpenVpn(const QString &program, const QString &config, BareTimes &times,
                            bool withReconnect = false)
{
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    const auto connected = [&] {
        output += openvpn.readAll();
        return output.contains("Initialization Sequence Completed");
    };
    QElapsedTimer timer;
    timer.start();
    openvpn.start(program, {QStringLiteral("--config"), config});
    const bool up = waitFor(connected, 30000);
    times.output += output;
    if (!up)
        return false;
    times.connect = timer.nsecsElapsed() / 1e6;
    if (withReconnect) {
        timer.restart();
        openvpn.kill();
        openvpn.waitForFinished(30000);
        output.clear();
        openvpn.start(program, {QStringLiteral("--config"), config});
        const bool again = waitFor(connected, 30000);
        times.output += output;
        if (!again)
            return false;
        times.reconnect = timer.nsecsElapsed() / 1e6;
    }
    timer.restart();
    openvpn.terminate();
    openvpn.waitForFinished(30000);
    times.stop = timer.nsecsElapsed() / 1e6;
    return true;
}

} // namespace BenchSupport
