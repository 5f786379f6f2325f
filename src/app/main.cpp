#include "app/Application.h"
#include "app/SingleInstance.h"
#include "app/TerminationWatcher.h"
#include "app/base/CommandLine.h"
#include "app/base/Env.h"
#include "app/base/SysInfo.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    Env::setVariables();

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
