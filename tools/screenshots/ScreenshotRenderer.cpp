/*
 * Renders listed pages into PNG files. readPages turns the page list into Page records, and render
 * walks every width and mode. Each variant is built on its own QQmlEngine, either directly
 * (renderVariant) or through the SceneRunner (renderScene). Both paths publish this object as
 * "screenshot", wait in waitUntil until the page is ready and two more frames have been drawn,
 * then grab the window. A process-wide message handler collects warnings so the caller can fail on
 * them.
 */
#include "ScreenshotRenderer.h"

#include "SceneRunner.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QtDebug>
#include <QtMath>

namespace {

// Shared by every renderer in the process and never cleared here; warnings() returns all collected
// so far.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Keeps warning, critical and fatal messages, then passes every message on to the handler
// installed before, so normal logging still happens.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        g_warnings.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Used for both widths; pages with contentHeight may only grow beyond it.
const int mainWindowHeight = 812;

} // namespace

ScreenshotRenderer::ScreenshotRenderer(const QDir &outputDir, QObject *parent)
    : QObject(parent), m_outputDir(outputDir)
{
    setObjectName(QStringLiteral("ScreenshotRenderer"));
    // The handler is installed only while no previous handler is stored.
    if (!g_previousHandler)
        g_previousHandler = qInstallMessageHandler(collectWarnings);
}

QList<ScreenshotRenderer::Page> ScreenshotRenderer::readPages(const QString &path, bool *ok)
{
    *ok = true;
    QList<Page> pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "ScreenshotRenderer: Can't read the page list" << path;
        *ok = false;
        return pages;
    }
    QTextStream in(&file);
    const QStringList knownWidths = {QStringLiteral("slim"), QStringLiteral("wide")};
    const QStringList knownModes = {QStringLiteral("light"), QStringLiteral("dark")};
    while (!in.atEnd()) {
        // simplified() trims the ends and collapses runs of whitespace to one space, so the split
        // on single spaces below yields no empty fields.
        const QString line = in.readLine().simplified();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '));
        Page page;
        bool valid = true;
        // Options are peeled off the end while more than four fields remain. For "about
        // qrc:/About.qml slim,wide light content scene=open lang=de" the loop takes lang=de, then
        // scene=open, and stops at "content" because it has no '='. Since the line is read right
        // to left, a key given twice keeps its leftmost value.
        while (fields.size() > 4 && fields.last().contains(QLatin1Char('='))) {
            const QString option = fields.takeLast();
            const QString key = option.section(QLatin1Char('='), 0, 0);
            // Section from index 1 keeps everything after the first '=', so a value may itself
            // contain '='.
            const QString value = option.section(QLatin1Char('='), 1);
            // An unknown key, an empty value or a language containing '/' marks the whole line
            // invalid; the language later becomes part of a file name.
            if (key == QLatin1String("scene") && !value.isEmpty())
                page.scene = value;
            else if (key == QLatin1String("lang") && !value.isEmpty() && !value.contains('/'))
                page.language = value;
            else
                valid = false;
        }
        // After the options, only NAME SOURCE WIDTHS MODES and an optional HEIGHT may remain.
        valid = valid && (fields.size() == 4 || fields.size() == 5);
        if (valid) {
            page.name = fields.at(0);
            page.source = QUrl(fields.at(1));
            page.widths = fields.at(2).split(QLatin1Char(','));
            page.modes = fields.at(3).split(QLatin1Char(','));
            page.contentHeight = fields.size() == 5 && fields.at(4) == QLatin1String("content");
            // A fifth field must be "window" or "content". The name must not contain '/' because
            // it becomes part of the output file name.
            valid = page.source.isValid() && !page.name.contains(QLatin1Char('/')) &&
                    (fields.size() == 4 || page.contentHeight ||
                     fields.at(4) == QLatin1String("window"));
            // Every listed width and mode must be known; one unknown entry such as "slim,tall"
            // rejects the line.
            for (const QString &width : page.widths)
                valid = valid && knownWidths.contains(width);
            for (const QString &mode : page.modes)
                valid = valid && knownModes.contains(mode);
        }
        // A bad line is logged and skipped, but the following lines are still read, so the caller
        // gets every good page along with *ok false.
        if (!valid) {
            qWarning().noquote() << "ScreenshotRenderer: Can't read the page line" << line;
            *ok = false;
            continue;
        }
        pages.append(page);
    }
    return pages;
}

QSize ScreenshotRenderer::windowSize(const QString &width)
{
    // Any width other than "wide" gets the slim size; readPages lets only "slim" and "wide"
    // through.
    return QSize(width == QLatin1String("wide") ? 1440 : 540, mainWindowHeight);
}

void ScreenshotRenderer::setSceneRunner(SceneRunner *runner)
{
    m_sceneRunner = runner;
}

QStringList ScreenshotRenderer::render(const Page &page)
{
    QStringList written;
    for (const QString &width : page.widths)
        for (const QString &mode : page.modes) {
            // One picture per width and mode, so two widths and two modes give up to four files.
            // Pages with a scene go through the scene runner, and a variant that fails adds
            // nothing to the list.
            const QString file = page.scene.isEmpty() ? renderVariant(page, width, mode)
                                                      : renderScene(page, width, mode);
            if (!file.isEmpty())
                written.append(file);
        }
    return written;
}

QStringList ScreenshotRenderer::warnings() const
{
    // Returns the process-wide list, so it includes warnings from earlier pages and from other
    // renderer objects.
    return g_warnings;
}

QString ScreenshotRenderer::pageName() const
{
    return m_pageName;
}

bool ScreenshotRenderer::wide() const
{
    return m_wide;
}

bool ScreenshotRenderer::darkMode() const
{
    return m_darkMode;
}

QStringList ScreenshotRenderer::files(const QString &folder, const QString &pattern) const
{
    // Matches file names only, sorted by name; a missing folder gives an empty list.
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

QString ScreenshotRenderer::renderVariant(const Page &page, const QString &width,
                                          const QString &mode)
{
    m_pageName = page.name;
    m_wide = width == QLatin1String("wide");
    m_darkMode = mode == QLatin1String("dark");
    // Set and announced before the page is created, so "screenshot" already holds this variant
    // when the page first reads it.
    emit variantChanged();

    // A fresh engine per picture: nothing of one variant leaks into the next.
    QQmlEngine engine;
    // Published before the component is created, so the page's bindings to "screenshot" resolve at
    // creation.
    engine.rootContext()->setContextProperty(QStringLiteral("screenshot"), this);
    QQmlComponent component(&engine, page.source);
    QObject *root = component.create();
    if (!root) {
        for (const QQmlError &error : component.errors())
            g_warnings.append(error.toString());
        qWarning().noquote() << objectName() + QLatin1String(": Can't create page") << page.name;
        return QString();
    }

    // A page may be a whole window (the main window of a look) or an item shown in one.
    const QSize size = windowSize(width);
    QScopedPointer<QQuickView> view;
    // A page whose root is a window is shown as it is. Any other QQuickItem is placed in a
    // QQuickView on the same engine and sized to the view.
    QQuickWindow *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!item) {
            qWarning().noquote() << objectName() + QLatin1String(": Not an item:") << page.name;
            delete root;
            return QString();
        }
        view.reset(new QQuickView(&engine, nullptr));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // The already created item becomes the view's content, so the page is not created a second
        // time.
        view->setContent(page.source, &component, item);
        window = view.data();
    }
    window->resize(size);
    window->setColor(m_darkMode ? QColor(QStringLiteral("#133054")) : QColor(Qt::white));
    window->show();

    // Waits for exposure, or for screenshotReady if the page declares it, and then for two frames.
    bool ready = waitUntilReady(window, root);
    auto *item = qobject_cast<QQuickItem *>(root);
    if (ready && page.contentHeight && item) {
        // The page's own height is known once it is laid out at its width; the window
        // is shown again at that height (a window resized while shown is not redrawn on
        // every X server).
        const int height = qMax(size.height(), qCeil(item->implicitHeight()));
        window->hide();
        window->resize(size.width(), height);
        window->show();
        // Readiness is awaited again because the hidden and reshown window must be exposed and
        // drawn at its new height.
        ready = waitUntilReady(window, root);
    }

    QString file;
    if (ready) {
        const QImage image = window->grabWindow();
        // The name is NAME-WIDTH-MODE.png in the output folder, for example about-wide-dark.png.
        file = m_outputDir.filePath(QStringLiteral("%1-%2-%3.png").arg(page.name, width, mode));
        // A failed grab or save is logged and returns an empty name, so render leaves it out.
        if (image.isNull() || !image.save(file)) {
            qWarning().noquote() << objectName() + QLatin1String(": Can't save") << file;
            file.clear();
        }
    } else {
        qWarning().noquote() << objectName() + QLatin1String(": Page not ready in time:")
                             << page.name << width << mode;
    }
    window->hide();
    // When a view was made, root is left to it and is not deleted here.
    if (!view)
        delete root;
    return file;
}

bool ScreenshotRenderer::waitUntilReady(QQuickWindow *window, QObject *root)
{
    // Ready when the page says so (a property "screenshotReady", for pages that load or
    // animate) or, without that property, once it is exposed; then two more frames.
    const bool asks = root->property("screenshotReady").isValid();
    // Whether the page declares screenshotReady is decided once, before waiting; its value is then
    // re-read on every pass.
    return waitUntil(window, [window, root, asks] {
        return window->isExposed() && (!asks || root->property("screenshotReady").toBool());
    });
}

QString ScreenshotRenderer::renderScene(const Page &page, const QString &width, const QString &mode)
{
    m_pageName = page.name;
    m_wide = width == QLatin1String("wide");
    m_darkMode = mode == QLatin1String("dark");
    emit variantChanged();
    // Without a runner, a scene page fails for every variant and writes nothing.
    if (!m_sceneRunner) {
        qWarning().noquote() << objectName() + QLatin1String(": No scene runner for") << page.name;
        return QString();
    }

    QString file;
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("screenshot"), this);
        // The runner publishes its objects before the page is created, so the page finds them in
        // its first bindings.
        m_sceneRunner->prepareEngine(&engine, page, m_wide, m_darkMode);
        QQmlComponent component(&engine, page.source);
        // The scoped pointer deletes the page on every way out of this block, including the early
        // return.
        QScopedPointer<QObject> root(component.create());
        if (!root) {
            for (const QQmlError &error : component.errors())
                g_warnings.append(error.toString());
            qWarning().noquote() << objectName() + QLatin1String(": Can't create page")
                                 << page.name;
            // finish also runs on the failure path, so the runner's objects never outlive this
            // engine.
            m_sceneRunner->finish();
            return QString();
        }
        // The scene starts only after the page exists. The driver it returns reports "ready" and
        // names the window to grab in "grabTarget".
        QObject *driver = m_sceneRunner->startScene(&engine, root.data(), page);
        QQuickWindow *window = nullptr;
        // Frames are counted on the root only when the root is a window; otherwise the wait ends
        // as soon as the condition holds. grabTarget is re-read on every pass, so a scene may name
        // its window late.
        const bool ready =
            driver && waitUntil(qobject_cast<QQuickWindow *>(root.data()), [&] {
                window = qvariant_cast<QQuickWindow *>(driver->property("grabTarget"));
                return driver->property("ready").toBool() && window && window->isExposed();
            });
        // A second wait with an always-true condition makes the grab target itself draw two frames
        // before it is grabbed.
        if (ready && waitUntil(window, [] { return true; })) {
            const QImage image = window->grabWindow();
            // With language "de" the file is, for example, about-wide-dark-de.png; without a
            // language the suffix is empty.
            const QString suffix =
                page.language.isEmpty() ? QString() : QLatin1Char('-') + page.language;
            file = m_outputDir.filePath(
                QStringLiteral("%1-%2-%3%4.png").arg(page.name, width, mode, suffix));
            if (image.isNull() || !image.save(file)) {
                qWarning().noquote() << objectName() + QLatin1String(": Can't save") << file;
                file.clear();
            }
        } else {
            // The log shows which part of the condition failed: the driver's ready flag or the
            // exposure of the grab target.
            qWarning().noquote() << objectName() + QLatin1String(": Scene not ready in time:")
                                 << page.name << width << mode << "ready:"
                                 << (driver ? driver->property("ready").toBool() : false)
                                 << "window:" << (window ? window->isExposed() : false);
        }
        // The driver goes first, then the page, then the runner's objects, so nothing the page
        // binds to is deleted while the page still exists.
        delete driver;
        if (auto *rootWindow = qobject_cast<QQuickWindow *>(root.data()))
            rootWindow->hide();
        root.reset();
        m_sceneRunner->finish();
    }
    return file;
}

bool ScreenshotRenderer::waitUntil(QQuickWindow *window, const std::function<bool()> &condition)
{
    // The condition must hold and the window must then draw two more frames.
    int frames = 0;
    // Each exec returns on a frame swap or on the 50 ms tick, and control goes back to the while
    // loop to check again.
    QEventLoop loop;
    QMetaObject::Connection counter;
    if (window) {
        // Every swap is counted, but the count is reset when the condition first holds, so only
        // frames drawn after that count.
        counter = connect(window, &QQuickWindow::frameSwapped, &loop, [&frames, &loop] {
            ++frames;
            loop.quit();
        });
    }
    QTimer tick;
    tick.setInterval(50);
    connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    tick.start();
    QElapsedTimer timer;
    timer.start();
    bool held = false;
    // Gives up after 20000 ms and returns false.
    while (timer.elapsed() < 20000) {
        // Once the condition has held it is not checked again, so a condition that later turns
        // false does not restart the wait.
        if (!held && condition()) {
            held = true;
            frames = 0;
        }
        // Without a window, the wait ends on the first pass where the condition holds. With a
        // window, two swaps after that are needed. For example, if the condition holds at about
        // 100 ms, the next two frameSwapped signals end the wait.
        if (held && (!window || frames >= 2))
            break;
        // Requesting an update on each pass keeps the window drawing, so frameSwapped keeps
        // arriving even for a static page.
        if (window)
            window->update();
        loop.exec();
    }
    if (counter)
        disconnect(counter);
    // This is the same test as the break, so a timeout after the condition held but before two
    // frames still returns false.
    return held && (!window || frames >= 2);
}
