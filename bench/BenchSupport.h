// Small helpers shared by the benchmarks that time tunnels in the test network.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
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

// Runs the event loop until the condition holds or the time is up; the condition's answer.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    double stop = 0;
    QByteArray output;
};

inline bool timeBareOpenVpn(const QString &program, const QString &config, BareTimes &times)
{
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    openvpn.start(program, {QStringLiteral("--config"), config});
    if (!waitFor(
            [&] {
                times.output += openvpn.readAll();
                return times.output.contains("Initialization Sequence Completed");
            },
            30000))
        return false;
    times.connect = timer.nsecsElapsed() / 1e6;
    timer.restart();
    openvpn.terminate();
    openvpn.waitForFinished(30000);
    times.stop = timer.nsecsElapsed() / 1e6;
    return true;
}

} // namespace BenchSupport
