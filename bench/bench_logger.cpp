// The logger's cost on the thread that logs: bursts of log lines (a connection's worth)
// through the installed logger against the same lines through a handler that only formats
// them. Pairs run in alternating order; prints the per-line time on the logging thread
// (median and spread of the per-pair medians), the longest single line, and the ratio.
//
//   bench_logger [PAIRS] [LINES_PER_BURST]     (default 30 pairs of 40 lines)
#include "base/Logger.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtDebug>
#include <cstdio>

namespace {
void formatOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (Logger::containsFilteredMessage(message))
        return;
    volatile int size = qFormatLogMessage(type, context, message.simplified()).size();
    Q_UNUSED(size)
}

struct Burst
{
    double perLineUs = 0;
    double longestUs = 0;
};

Burst burst(int lines, int round)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < lines; ++i) {
        timer.start();
        qInfo().noquote().nospace()
            << "OpenVpnClient: >LOG:1765690181,I,MANAGEMENT: >STATE:1765690181,ASSIGN_IP,,"
            << "10.8.0." << (i % 250) << ",,,, round " << round;
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    return {BenchSupport::median(times), *std::max_element(times.begin(), times.end())};
}
} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnel VPN Logger Bench"));
    const int pairs = argc > 1 ? atoi(argv[1]) : 30;
    const int lines = argc > 2 ? atoi(argv[2]) : 40;

    if (!Logger::instance()->isInitialized()) {
        fprintf(stderr, "the logger did not start\n");
        return 1;
    }
    std::vector<double> logged, formatted, ratio, longest, longestFormatted;
    for (int pair = 0; pair < pairs; ++pair) {
        Burst withLogger, withFormatOnly;
        for (int side = 0; side < 2; ++side) {
            const bool loggerFirst = pair % 2 == 0;
            if ((side == 0) == loggerFirst) {
                withLogger = burst(lines, pair);
            } else {
                const QtMessageHandler previous = qInstallMessageHandler(formatOnly);
                withFormatOnly = burst(lines, pair);
                qInstallMessageHandler(previous);
            }
        }
        logged.push_back(withLogger.perLineUs);
        formatted.push_back(withFormatOnly.perLineUs);
        longest.push_back(withLogger.longestUs);
        longestFormatted.push_back(withFormatOnly.longestUs);
        ratio.push_back(withLogger.perLineUs / withFormatOnly.perLineUs);
    }
    Logger::instance()->flush();
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    Q_UNUSED(previous)
    printf("logger, per line on the logging thread: %s\n",
           BenchSupport::spread(logged, " us").constData());
    printf("format only, per line:                   %s\n",
           BenchSupport::spread(formatted, " us").constData());
    printf("logger longest line per burst:           %s\n",
           BenchSupport::spread(longest, " us").constData());
    printf("format only longest line per burst:      %s\n",
           BenchSupport::spread(longestFormatted, " us").constData());
    printf("logger / format only:                    %s\n",
           BenchSupport::spread(ratio).constData());
    return 0;
}
