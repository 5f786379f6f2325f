#include "app/Application.h"
#include "app/SingleInstance.h"
#include "app/TerminationWatcher.h"
#include "base/CommandLine.h"
#include "base/Env.h"
#include "base/SysInfo.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    Env::setVariables();

    // Qt Quick packs small pictures (icons, flags) into a texture atlas that it allocates whole
    // on first use, sized after the window rounded up to a power of two: 1024 x 1024 pixels,
    // 4 MB, nearly all empty here. With a software OpenGL (llvmpipe) that is resident memory
    // of the program. 512 x 512 has room for the icons and flags; larger pictures get textures
    // of their own as before, so nothing looks different. The environment still wins.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") &&
        !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }

    QApplication application(argc, argv);
    SingleInstance singleInstance(SysInfo::appName());
    if (singleInstance.isRunning()) {
        singleInstance.sendMessage(QString(), 5000);
        return 0;
    }

    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(SysInfo::appName());
    QApplication::setOrganizationName(QStringLiteral("VPN"));
    QApplication::setOrganizationDomain(QStringLiteral("VPN"));
    QApplication::setApplicationVersion(SysInfo::currentAppVersion());

    CommandLine commandLine(Env::classicViewSupported(), Env::modernViewSupported());
    commandLine.parser().process(application);
    Env::setClassicView(commandLine.classicView());
    Env::setInitialSetup(commandLine.initialSetup());

    int exitCode = 0;
    {
        Application vpnApplication(&application, &singleInstance);
        TerminationWatcher terminationWatcher;
        exitCode = QApplication::exec();
    }
    return exitCode;
}
