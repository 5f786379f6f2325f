// The modern look's server list page with 10,000 servers (100 countries), drawn by Qt Quick
// in a real window. Run it on a display, e.g.:
//   xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" build/bench/bench_serverlistpage
//
// keystroke: one key typed into the search field, from the key event to the next frame
//   the window shows (frameSwapped). The phrase is typed and erased again character by
//   character, many rounds; the first keystroke of a round (which expands every country
//   of the collapsed list) is reported apart from the others. Goal: median at most 16 ms.
// fling: a scripted fling of the expanded list (10,100 rows); frames are counted while the
//   list moves, and a frame interval longer than 1.5 frames of 60 Hz counts the frames it
//   dropped. Goal: no dropped frames.
// The figures depend on the renderer: under Xvfb it is Mesa's llvmpipe on the CPU.
#include "BenchSupport.h"
#include "base/InterfaceFonts.h"
#include "interface/models/ServerListModel.h"
#include "interface/theme/ModernTheme.h"
#include "servers/Location.h"
#include "settings/GeneralSettings.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <cstdio>
#include <vector>

// The favourite action of the application object (the page calls it on a star).
class BenchQmlApp : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void setFavorite(const QString &, bool) {}
};

namespace {

const int serverCount = 10000;
const int countryCount = 100;

Servers generatedServers()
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
    Servers servers;
    servers.reserve(serverCount);
    for (int i = 0; i < serverCount; ++i) {
        const QString code = codes.at(i % codes.size()).toUpper();
        const QString ip = QString("10.1.%1.%2").arg(i >> 8).arg(i & 0xff);
        servers.append(Server(ip, code, QString("City %1").arg(i % 37),
                              QString("srv%1.%2.example").arg(i).arg(code.toLower()), ip, 100,
                              10.0f, 0));
    }
    return Server::sort(servers);
}

// The times of the frames the window shows, written by the render thread.
class FrameClock
{
public:
    explicit FrameClock(QQuickWindow *window)
    {
        m_timer.start();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                QMutexLocker locker(&m_mutex);
                m_frames.push_back(m_timer.nsecsElapsed() / 1e6);
            },
            Qt::DirectConnection);
    }
    double now() const { return m_timer.nsecsElapsed() / 1e6; }
    size_t count()
    {
        QMutexLocker locker(&m_mutex);
        return m_frames.size();
    }
    std::vector<double> framesSince(double start)
    {
        QMutexLocker locker(&m_mutex);
        std::vector<double> result;
        for (double frame : m_frames)
            if (frame >= start)
                result.push_back(frame);
        return result;
    }

private:
    QElapsedTimer m_timer;
    QMutex m_mutex;
    std::vector<double> m_frames;
};

// Waits until the window has shown no new frame for 60 ms, so that the next frame is one
// that a following event asked for (not one already on its way).
void waitQuiet(FrameClock &clock)
{
    for (int i = 0; i < 40; ++i) {
        const size_t before = clock.count();
        QTest::qWait(60);
        if (clock.count() == before)
            return;
    }
}

// Milliseconds from a keystroke to the next frame, or -1 when no frame came.
double keystroke(QQuickView &view, FrameClock &clock, int key, QChar text)
{
    waitQuiet(clock);
    const size_t before = clock.count();
    const double start = clock.now();
    QTest::keyClick(&view, Qt::Key(key), Qt::NoModifier);
    Q_UNUSED(text)
    if (!BenchSupport::waitFor([&] { return clock.count() > before; }, 2000))
        return -1;
    const std::vector<double> frames = clock.framesSince(start);
    return frames.empty() ? -1 : frames.front() - start;
}

void printFigures(const char *label, const std::vector<double> &values)
{
    std::printf("%-34s %s\n", label, BenchSupport::spread(values, " ms").constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    InterfaceFonts::load();
    QFont font(InterfaceFonts::family());
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    const int rounds = argc > 1 ? QString(argv[1]).toInt() : 15;

    GeneralSettings *settings = GeneralSettings::instance();
    settings->modernUiSettings()->setWideMode(false);
    ModernTheme theme;
    ServerListModel recommended("RecomendedServersModel", ServerListModel::Recommended);
    ServerListModel all("ServerListModel", ServerListModel::AllServers);
    ServerListModel recent("RecentServersModel", ServerListModel::Recent);
    BenchQmlApp qmlApp;
    const Servers servers = generatedServers();
    all.createServerList(servers, false);
    recent.createRecentServerList(servers);
    recommended.setServerList(servers.mid(0, 8));

    QQuickView view;
    QQmlContext *context = view.engine()->rootContext();
    context->setContextProperty("modernUiSettings", settings->modernUiSettings());
    context->setContextProperty("nStyle", &theme);
    context->setContextProperty("qmlApp", &qmlApp);
    context->setContextProperty("recomendedServersModel", &recommended);
    context->setContextProperty("serverListModel", &all);
    context->setContextProperty("recentServersModel", &recent);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(540, 812);
    FrameClock clock(&view);

    QElapsedTimer firstFrame;
    firstFrame.start();
    view.setSource(QUrl("qrc:/qml/modern/ServerListPage.qml"));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "The page did not load\n");
        return 1;
    }
    view.show();
    BenchSupport::waitFor([&] { return clock.count() > 0; }, 10000);
    std::printf("page with %d servers, load to first frame: %lld ms\n", serverCount,
                static_cast<long long>(firstFrame.elapsed()));
    QQuickItem *page = view.rootObject();
    QMetaObject::invokeMethod(page, "selectTab", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(page, "focusSearch");
    view.requestActivate();
    BenchSupport::waitFor([&] { return view.isActive(); }, 2000);
    QTest::qWait(200);

    // Keystrokes: "city 1" typed and erased, starting from the collapsed list each round.
    const QList<QPair<int, QChar>> phrase = {{Qt::Key_C, 'c'},     {Qt::Key_I, 'i'},
                                             {Qt::Key_T, 't'},     {Qt::Key_Y, 'y'},
                                             {Qt::Key_Space, ' '}, {Qt::Key_1, '1'}};
    std::vector<double> first;
    std::vector<double> typing;
    std::vector<double> erasing;
    int missing = 0;
    for (int round = 0; round < rounds; ++round) {
        all.collapseAll();
        page->setProperty("searchPhrase", QString());
        QTest::qWait(50);
        for (int i = 0; i < phrase.size(); ++i) {
            const double ms = keystroke(view, clock, phrase.at(i).first, phrase.at(i).second);
            if (ms < 0)
                ++missing;
            else
                (i == 0 ? first : typing).push_back(ms);
            QTest::qWait(30);
        }
        for (int i = 0; i < phrase.size(); ++i) {
            const double ms = keystroke(view, clock, Qt::Key_Backspace, QChar());
            if (ms < 0)
                ++missing;
            else
                erasing.push_back(ms);
            QTest::qWait(30);
        }
    }
    std::vector<double> later = typing;
    later.insert(later.end(), erasing.begin(), erasing.end());
    std::printf("keystroke to next frame (goal: median <= 16 ms)\n");
    printFigures("  first key, collapsed list", first);
    printFigures("  typing, expanded list", typing);
    printFigures("  erasing, expanded list", erasing);
    printFigures("  every later key", later);
    if (missing)
        std::printf("  keystrokes without a frame: %d\n", missing);

    // Fling: the expanded list with no phrase (10,100 rows), flung down and up again.
    page->setProperty("searchPhrase", QString());
    all.expandAll();
    QTest::qWait(300);
    QQuickItem *list = page->findChild<QQuickItem *>("allList");
    int totalFrames = 0;
    int droppedFrames = 0;
    std::vector<double> intervals;
    const int flings = 6;
    for (int i = 0; i < flings; ++i) {
        waitQuiet(clock);
        const double velocity = (i % 2 == 0) ? -6000.0 : 6000.0;
        const double start = clock.now();
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0.0), Q_ARG(qreal, velocity));
        BenchSupport::waitFor([&] { return !list->property("moving").toBool(); }, 10000);
        const std::vector<double> frames = clock.framesSince(start);
        totalFrames += int(frames.size());
        for (size_t f = 1; f < frames.size(); ++f) {
            const double interval = frames[f] - frames[f - 1];
            intervals.push_back(interval);
            if (interval > 1.5 * 1000.0 / 60.0)
                droppedFrames += int(interval / (1000.0 / 60.0) + 0.5) - 1;
        }
        QTest::qWait(100);
    }
    std::printf("fling of the expanded list (%d flings, %d rows)\n", flings, int(all.rowCount()));
    std::printf("  frames shown: %d, frames dropped: %d\n", totalFrames, droppedFrames);
    printFigures("  frame interval", intervals);
    return 0;
}

#include "bench_serverlistpage.moc"
