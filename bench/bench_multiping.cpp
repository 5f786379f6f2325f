// Latency: MultiPing batches of loopback addresses, each run in a network namespace of its
// own (answering, or dropping every echo request), optionally under a 1,024 open-file
// limit. Prints the wall time against the 1,000 ms request time-out, CPU time, context
// switches and memory per row, as the median of several runs.
//
//   bench_multiping [--runs N] [--compare OTHER_PROGRAM]
//   bench_multiping --one COUNT          (one batch in the current namespace; used by the rows)
//
// With --compare, OTHER_PROGRAM (an earlier build of this benchmark, which takes the
// address count as its only argument) runs every row too, alternating with this one.
// Needs root (namespaces and ICMP sockets).
#include "servers/MultiPing.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, handed to posix_spawnp so that each row's child inherits it.
extern char **environ;

namespace {
// Returns the first number after the key on its line of /proc/self/status: "VmRSS:   12345 kB"
// gives 12345. Returns -1 when the file cannot be opened or the key is absent.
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

// Runs one batch in the current namespace and prints the "batch:", "wall time:" and "memory:"
// lines that runRow parses by word position, so their wording must stay in step with it.
int runOne(int argc, char **argv, int count)
{
    QCoreApplication app(argc, argv);
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses.append(QString("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
    // Read before MultiPing is constructed, so the reported growth includes its allocations.
    const long rssBefore = statusValue("VmRSS:");
    MultiPing ping;
    QElapsedTimer timer;
    QStringList report;
    // The report is stored and the quit is queued, so the loop ends after this handler returns.
    QObject::connect(&ping, &MultiPing::lastRequestFinished, [&](const QStringList &data) {
        report = data;
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    // Started from the event loop, so application start-up stays out of the wall time.
    QTimer::singleShot(0, [&] {
        timer.start();
        ping.sendRequest(addresses);
    });
    // A cap of 60 s: if the signal never comes, the report stays empty and the exit status is 1.
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    app.exec();
    const qint64 wall = timer.elapsed();
    int failed = 0;
    for (const QString &entry : report)
        failed += entry.endsWith(":100000") ? 1 : 0;
    // runRow reads the failed count as the seventh space-separated word of this line.
    std::printf("batch: %d loopback addresses, %d reported, %d failed (uid %d)\n", count,
                int(report.size()), failed, int(::geteuid()));
    std::printf("wall time: %lld ms\n", static_cast<long long>(wall));
    std::printf("memory: peak RSS %ld kB (before the batch %ld kB)\n", statusValue("VmHWM:"),
                rssBefore);
    // Succeeds only when the report has exactly one entry per address.
    return report.size() == count ? 0 : 1;
}

// One table row: the address count, whether the namespace answers echo requests, and an optional
// open-file limit.
struct Row
{
    const char *name;
    int count;
    bool answering;
    int openFiles; // 0: the limit this benchmark runs with
};

// One run's measurements; ok stays false unless the child exits with 0 and reports a positive wall
// time.
struct Sample
{
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double switches = 0;
    double rssGrowth = 0;
    int failed = 0;
    QByteArray output;
};

// Runs PROGRAM ARGS in a new network namespace with loopback up (echo answered or not)
// and the open-file limit, and measures its CPU time and context switches with wait4().
Sample runRow(const QByteArray &program, const QList<QByteArray> &arguments, const Row &row)
{
    // The shell runs inside the new namespace made by unshare -n. It brings loopback up and writes
    // 0 (answer) or 1 (drop) to icmp_echo_ignore_all.
    QByteArray script = "ip link set lo up && echo " + QByteArray(row.answering ? "0" : "1") +
                        " > /proc/sys/net/ipv4/icmp_echo_ignore_all";
    if (row.openFiles > 0)
        script += " && ulimit -n " + QByteArray::number(row.openFiles);
    // With sh -c, the word after the script becomes $0 and the rest $@, so exec runs the program
    // with its arguments unchanged, in place of the shell.
    script += " && exec \"$0\" \"$@\"";
    QList<QByteArray> all = {"unshare", "-n", "--", "sh", "-c", script, program};
    all += arguments;
    std::vector<char *> argv;
    // The pointers point into the byte arrays of all, which must outlive posix_spawnp.
    for (QByteArray &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Both stdout and stderr of the child go to the pipe's write end, and the child closes the
    // read end.
    int pipeFds[2];
    Sample sample;
    if (::pipe(pipeFds) != 0)
        return sample;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "unshare", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return sample;
    }
    // The read ends at end of file only because the parent closed its own write end right after
    // spawning. Draining the pipe before wait4 also keeps the child from blocking on a full pipe.
    char buffer[4096];
    ssize_t size = 0;
    while ((size = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0)
        sample.output.append(buffer, int(size));
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    // User plus system time in milliseconds: 1 s and 250000 µs give 1250 ms.
    sample.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    sample.switches = double(usage.ru_nvcsw + usage.ru_nivcsw);
    for (const QByteArray &line : sample.output.split('\n')) {
        if (line.startsWith("wall time: "))
            sample.wall = line.mid(11).split(' ').first().toDouble();
        if (line.startsWith("memory: peak RSS ")) {
            const QList<QByteArray> words = line.split(' ');
            // "memory: peak RSS P kB (before the batch B kB)"
            if (words.size() >= 9)
                sample.rssGrowth = (words.at(3).toDouble() - words.at(8).toDouble()) / 1024;
        }
        if (line.startsWith("batch: ")) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() >= 7)
                sample.failed = words.at(6).toInt();
        }
    }
    // A child that exits with a signal, or that never printed its wall time, does not count.
    sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && sample.wall > 0;
    return sample;
}

// Medians cover successful samples only; failed runs are counted and noted at the end of the line.
void printRow(const char *who, const Row &row, const std::vector<Sample> &samples)
{
    std::vector<double> wall, cpu, switches, rss;
    int failures = 0;
    for (const Sample &sample : samples) {
        if (!sample.ok) {
            ++failures;
            continue;
        }
        // Wall time as a multiple of the request time-out: 1300 ms with a 1000 ms time-out gives
        // 1.3.
        wall.push_back(sample.wall / MultiPing::requestTimeoutMs);
        cpu.push_back(sample.cpu);
        switches.push_back(sample.switches);
        rss.push_back(sample.rssGrowth);
    }
    if (wall.empty()) {
        // When every run failed, the last line of the last run's output is shown as a hint.
        QByteArray last = samples.empty() ? QByteArray() : samples.back().output.trimmed();
        last = last.mid(last.lastIndexOf('\n') + 1);
        std::printf("%-8s %-44s FAILED in all %zu runs: %s\n", who, row.name, samples.size(),
                    last.constData());
        return;
    }
    std::printf("%-8s %-44s wall/time-out %.2f (spread %.2f-%.2f)  CPU %.0f ms  "
                "switches %.0f  RSS +%.1f MB%s\n",
                who, row.name, BenchSupport::median(wall),
                *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), BenchSupport::median(cpu),
                BenchSupport::median(switches), BenchSupport::median(rss),
                failures ? qPrintable(QString("  (%1 runs failed)").arg(failures)) : "");
}
} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--one")
        return runOne(argc, argv, QByteArray(argv[2]).toInt());

    int runs = 3;
    QByteArray compare;
    // The bound i + 1 < argc ensures an option always has a value after it; a lone option at the
    // end is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = qMax(1, QByteArray(argv[++i]).toInt());
        else if (QByteArray(argv[i]) == "--compare")
            compare = argv[++i];
    }
    // The resolved path of this executable, which each row runs again with "--one".
    const QByteArray self = QFile::encodeName(QFile::symLinkTarget("/proc/self/exe"));
    const Row rows[] = {
        {"2,000 answering addresses", 2000, true, 0},
        {"2,000 addresses that never answer", 2000, false, 0},
        {"5,000 addresses that never answer", 5000, false, 0},
        {"5,000 that never answer, open-file limit 1,024", 5000, false, 1024},
        {"500 that never answer, open-file limit 1,024", 500, false, 1024},
    };
    std::printf("MultiPing, %d runs per row%s; wall time as a multiple of the %d ms time-out "
                "(goal <= 1.3), CPU and context switches of the whole process\n",
                runs, compare.isEmpty() ? "" : ", alternating with the compared program",
                MultiPing::requestTimeoutMs);
    for (const Row &row : rows) {
        std::vector<Sample> mine, theirs;
        for (int run = 0; run < runs; ++run) {
            // Alternating order: the compared program first in odd runs.
            const bool theirsFirst = !compare.isEmpty() && run % 2 == 1;
            // When comparing, odd runs start with the other program and even runs end with it.
            if (theirsFirst)
                theirs.push_back(runRow(compare, {QByteArray::number(row.count)}, row));
            mine.push_back(runRow(self, {"--one", QByteArray::number(row.count)}, row));
            if (!compare.isEmpty() && !theirsFirst)
                theirs.push_back(runRow(compare, {QByteArray::number(row.count)}, row));
        }
        if (!compare.isEmpty())
            printRow("compared", row, theirs);
        printRow("this", row, mine);
    }
    return 0;
}
