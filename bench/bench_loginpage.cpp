// Start to first frame of the modern look's login page: a fresh process each run, from the
// moment the process is started to the first frame its window shows with the login page
// (fonts, theme, settings and the QML engine included). Run it on a display, e.g.:
//   xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" build/bench/bench_loginpage [RUNS]
// Each run starts this program again with "--once"; the child writes one line when the
// first frame is shown and ends. The parent waits for that line (blocking) and reports the
// median and spread over the runs. The figures depend on the renderer: under Xvfb it is
// Mesa's llvmpipe on the CPU.
#include "BenchSupport.h"
#include "api/NetworkApi.h"
#include "app/QmlBridge.h"
#include "base/Env.h"
#include "base/InterfaceFonts.h"
#include "base/SysInfo.h"
#include "base/UiUtils.h"
#include "interface/theme/ModernTheme.h"
#include "settings/GeneralSettings.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <vector>

// What the login page asks of the application object.
class BenchLoginApp : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void loginPassed() {}
};

namespace {

int runOnce(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    InterfaceFonts::load();
    QFont font(InterfaceFonts::family());
    font.setPixelSize(14);
    QGuiApplication::setFont(font);

    GeneralSettings *settings = GeneralSettings::instance();
    settings->modernUiSettings()->setWideMode(false);
    settings->modernUiSettings()->setRememberMe(false);
    ModernTheme theme;
    NetworkApi networkApi;
    SysInfo sysInfo;

    BenchLoginApp qmlApp;

    QQuickView view;
    QmlBridge::registerQmlComponentsAndTypes(false);
    QQmlContext *context = view.engine()->rootContext();
    context->setContextProperty("env", Env::instance());
    context->setContextProperty("modernUiSettings", settings->modernUiSettings());
    context->setContextProperty("networkApi", &networkApi);
    context->setContextProperty("nStyle", &theme);
    context->setContextProperty("qmlApp", &qmlApp);
    context->setContextProperty("settings", settings);
    context->setContextProperty("sysInfo", &sysInfo);
    context->setContextProperty("uiUtils", UiUtils::instance());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(540, 812);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] {
            std::printf("first frame\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        },
        Qt::QueuedConnection);
    view.setSource(QUrl("qrc:/qml/modern/LoginPage.qml"));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "The login page did not load\n");
        return 1;
    }
    view.show();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--once")
        return runOnce(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString(argv[1]).toInt() : 15;
    // The runs keep their settings in a folder of their own, never the user's.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once")});
        bool shown = false;
        while (!shown && child.waitForReadyRead(20000))
            shown = child.readAll().contains("first frame");
        const double elapsed = timer.nsecsElapsed() / 1e6;
        child.waitForFinished(10000);
        if (!shown) {
            std::fprintf(stderr, "run %d: no first frame\n", i + 1);
            return 1;
        }
        times.push_back(elapsed);
    }
    std::printf("login page, process start to first frame (%d runs): %s\n", runs,
                BenchSupport::spread(times, " ms").constData());
    return 0;
}

#include "bench_loginpage.moc"
