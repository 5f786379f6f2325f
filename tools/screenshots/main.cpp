// varnel-screenshots: renders the pages of a page list into PNG files (see
// ScreenshotRenderer.h and tools/screenshots/pages.txt). Run it on a display; the script
// scripts/screenshots.sh starts a virtual one.
//   varnel-screenshots [--pages FILE] [--out FOLDER] [PAGE...]
#include "ModernFixture.h"
#include "ModernSceneRunner.h"
#include "ScreenshotRenderer.h"
#include "base/InterfaceFonts.h"
#include "base/Logger.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // The default page list is read from the application's resources, and the default output
    // folder is relative to the working directory.
    parser.addOption({QStringLiteral("pages"), QStringLiteral("Page list file."),
                      QStringLiteral("file"), QStringLiteral(":/screenshots/pages.txt")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Output folder."),
                      QStringLiteral("folder"), QStringLiteral("screenshots")});
    parser.addPositionalArgument(QStringLiteral("page"), QStringLiteral("Pages to render."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // If the fonts don't load, nothing is rendered and the exit code is 1.
    if (!InterfaceFonts::load())
        return 1;
    // Every window rendered later inherits this 14-pixel font as the application default.
    QFont font(InterfaceFonts::family());
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    // The log file and its message handler first: the renderer's handler then sees every
    // warning before the logger does.
    Logger::instance();

    // A page list that fails to read still renders whatever pages it returned, but counts as one
    // failure.
    bool listOk = false;
    const QList<ScreenshotRenderer::Page> pages =
        ScreenshotRenderer::readPages(parser.value(QStringLiteral("pages")), &listOk);
    const QStringList wanted = parser.positionalArguments();
    QDir outDir(parser.value(QStringLiteral("out")));
    // mkpath creates the folder and any missing parents, and succeeds if the folder already
    // exists.
    if (!outDir.mkpath(QStringLiteral("."))) {
        err << "Can't create " << outDir.path() << Qt::endl;
        return 1;
    }

    ScreenshotRenderer renderer(outDir);
    ModernSceneRunner sceneRunner;
    renderer.setSceneRunner(&sceneRunner);
    int failures = listOk ? 0 : 1;
    bool scenes = false;
    // The backend is started only if a selected page has a scene; with no page names given, every
    // page is selected.
    for (const ScreenshotRenderer::Page &page : pages)
        scenes =
            scenes || (!page.scene.isEmpty() && (wanted.isEmpty() || wanted.contains(page.name)));
    QString reason;
    if (scenes && !ModernFixture::startBackend(&reason)) {
        err << "The development backend did not start: " << reason << Qt::endl;
        return 1;
    }
    for (const ScreenshotRenderer::Page &page : pages) {
        if (!wanted.isEmpty() && !wanted.contains(page.name))
            continue;
        const QStringList files = renderer.render(page);
        // Each page should produce one file per width and mode; with 2 widths and 2 modes, 3
        // written files add 1 failure.
        failures += page.widths.size() * page.modes.size() - files.size();
        for (const QString &file : files)
            out << file << Qt::endl;
    }
    // Called whether or not the backend was started.
    ModernFixture::stopBackend();
    const QStringList warnings = renderer.warnings();
    for (const QString &warning : warnings)
        err << "warning: " << warning << Qt::endl;
    // Warnings collected by the renderer also fail the run, even when every file was written.
    return failures == 0 && warnings.isEmpty() ? 0 : 1;
}
