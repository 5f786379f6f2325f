// Search and rebuild on the all-servers list: 10,000 servers in 100 countries.
//
// keystroke: what one keystroke in the search field costs: expandAll() on the changed
//   phrase, then attrVisible() for every row. Timed from the collapsed list (the first
//   keystroke, which expands every country) and on the expanded list (later keystrokes).
// notice: the first keystroke with the model's one change notice after all groups, against
//   the same keystroke with a notice per row after each expanded group (emitted here, to a
//   view stand-in that re-reads the rows it shows), alternating in pairs.
// rebuild: createServerList() from a new list of the same size, from the expanded list.
//
// Goals: a keystroke at most 16 ms, a rebuild at most 50 ms. A view stand-in is connected
// all the time: it re-reads the role data of the 20 rows it shows on every change notice.
#include "BenchSupport.h"
#include "interface/models/ServerListModel.h"
#include "servers/Location.h"
#include "settings/GeneralSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {
const int serverCount = 10000;
const int countryCount = 100;
const int shownRows = 20;

QStringList countryCodes()
{
    QStringList codes;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        const QString code = locale.name().split('_').last().toLower();
        if (code.size() != 2 || codes.contains(code))
            continue;
        const QString name = Location::countryNameByCountryCode(code);
        if (!name.isEmpty() && Location::countryCodeByCountryName(name) == code)
            codes.append(code);
        if (codes.size() == countryCount)
            break;
    }
    return codes;
}

Servers serverList(const QStringList &codes, int variant)
{
    Servers servers;
    servers.reserve(serverCount);
    for (int i = 0; i < serverCount; ++i) {
        const QString code = codes.at(i % codes.size()).toUpper();
        const QString ip = QString("10.%1.%2.%3").arg(variant).arg(i >> 8).arg(i & 0xff);
        servers.append(
            Server(ip, code, QString("City %1").arg(i % 37),
                   QString("srv%1-%2.%3.example").arg(i).arg(variant).arg(code.toLower()), ip, 100,
                   10.0f, 0));
    }
    return Server::sort(servers);
}

// Stands in for a list view: on every change it reads the rows it shows.
struct ViewStandIn
{
    explicit ViewStandIn(ServerListModel &model) : model(model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &first, const QModelIndex &last) {
                             ++notices;
                             read(first.row(), last.row());
                         });
        QObject::connect(
            &model, &QAbstractItemModel::rowsInserted,
            [this](const QModelIndex &, int first, int) { read(first, first + shownRows); });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved,
            [this](const QModelIndex &, int first, int) { read(first, first + shownRows); });
    }
    void read(int first, int last)
    {
        for (int row = std::max(first, 0); row <= std::min(last, shownRows - 1); ++row) {
            if (row >= model.rowCount())
                break;
            for (int role = ServerListModel::IdRole; role <= ServerListModel::NameRole; ++role)
                checksum += model.data(model.index(row), role).toString().size();
        }
    }
    ServerListModel &model;
    qint64 notices = 0;
    qint64 checksum = 0;
};

// Wall-clock and processor time of this thread, in milliseconds (the machine may be shared:
// the processor time shows the work itself).
struct Timing
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void timed(Timing &timing, const std::function<void()> &work)
{
    const double cpu = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    work();
    timing.wall.push_back(timer.nsecsElapsed() / 1e6);
    timing.cpu.push_back(threadCpuMs() - cpu);
}

int keystroke(ServerListModel &model, const QString &phrase)
{
    model.expandAll();
    int count = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        count += model.attrVisible(row, phrase) ? 1 : 0;
    return count;
}

void print(const char *name, const Timing &timing, double goal)
{
    const std::vector<double> &values = timing.cpu;
    const double median = BenchSupport::median(values);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("%-34s cpu median %7.2f ms (min %7.2f, max %7.2f)  wall median %7.2f ms  "
                "n=%zu%s\n",
                name, median, *low, *high, BenchSupport::median(timing.wall), values.size(),
                goal > 0 ? (median <= goal ? "  goal met" : "  GOAL MISSED") : "");
}
} // namespace

int main(int argc, char *argv[])
{
    // The settings singleton writes the per-user file: keep it in a folder of our own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? QString(argv[1]).toInt() : 15;

    const QStringList codes = countryCodes();
    if (codes.size() < countryCount) {
        std::fprintf(stderr, "only %d countries known\n", int(codes.size()));
        return 1;
    }
    const Servers lists[2] = {serverList(codes, 1), serverList(codes, 2)};
    GeneralSettings *settings = GeneralSettings::instance();
    settings->saveFavorite(lists[0].at(5).ip(), true);
    settings->saveFavorite(lists[0].at(77).name(), true);
    settings->saveFavorite(codes.at(3), true);
    settings->saveCurrentServerId(lists[0].at(1234).ip());

    ServerListModel model(QStringLiteral("ServerListModel"), ServerListModel::AllServers);
    ViewStandIn view(model);
    model.createServerList(lists[0], true);
    std::printf("%d servers, %d countries, %d header rows\n", serverCount, countryCount,
                model.rowCount());

    // The spec-like notice: a change notice for every row, one at a time, after each group.
    bool perRowNotices = false;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&]() {
        if (!perRowNotices)
            return;
        for (int row = 0; row < model.rowCount(); ++row)
            emit model.dataChanged(model.index(row), model.index(row));
    });

    Timing first, firstPerRow, later, rebuild;
    const QStringList phrases = {"c", "ci", "cit", "city 1", "srv12", "an", "e"};
    int visible = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        // Alternate which variant goes first.
        for (int half = 0; half < 2; ++half) {
            const bool spec = (pair + half) % 2 == 1;
            model.collapseAll();
            perRowNotices = spec;
            timed(spec ? firstPerRow : first,
                  [&] { visible = keystroke(model, phrases.at(pair % phrases.size())); });
            perRowNotices = false;
        }
        // Later keystrokes on the expanded list.
        timed(later, [&] { visible = keystroke(model, phrases.at((pair + 1) % phrases.size())); });
        timed(rebuild, [&] { model.createServerList(lists[(pair + 1) % 2], true); });
        model.expandAll(); // the next rebuild starts from the expanded list again
    }
    std::printf("rows when expanded: %d, last phrase matched %d rows, view notices %lld\n",
                model.rowCount(), visible, view.notices);
    print("keystroke, first (one notice)", first, 16);
    print("keystroke, first (notice per row)", firstPerRow, 16);
    print("keystroke, later", later, 16);
    print("rebuild from a new list", rebuild, 50);
    std::vector<double> ratio;
    for (size_t i = 0; i < first.cpu.size(); ++i)
        ratio.push_back(firstPerRow.cpu[i] / first.cpu[i]);
    std::printf("per-row notices / one notice, per-pair median ratio %.1f\n",
                BenchSupport::median(ratio));
    return view.checksum > 0 ? 0 : 1;
}
