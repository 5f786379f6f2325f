// vpn-service: runs the tunnel, kill-switch and DNS programs for the client as root.
#include "common/SecurePath.h"
#include "common/SignalWatcher.h"
#include "vpn-service/ServiceConfig.h"
#include "vpn-service/ServiceLog.h"
#include "vpn-service/ServiceServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Prepares the data folder and checks it with isTrustedPath before its subfolders; any refusal
// prints the reason and makes main exit with 1.
bool prepareFolders(const ServiceConfig &config)
{
    QString error;
    if (!SecurePath::prepareOwnFolder(config.dataDir(), 0755, gid_t(-1), &error) ||
        !SecurePath::isTrustedPath(config.dataDir(), &error)) {
        std::fprintf(stderr, "vpn-service: data folder refused: %s\n", qPrintable(error));
        return false;
    }
    // The client writes tunnel configurations here: writable by the allowed group, whose
    // members cannot remove each other's files (sticky).
    const gid_t group = config.allowedGid();
    // 01770 is sticky plus rwx for owner and group; when allowedGid is gid_t(-1), the value the
    // other folders pass for their group, this folder is owner-only 0700.
    const mode_t configMode = group != gid_t(-1) ? mode_t(01770) : mode_t(0700);
    if (!SecurePath::prepareOwnFolder(config.configFolder(), configMode, group, &error) ||
        !SecurePath::prepareOwnFolder(config.privateFolder(), 0700, gid_t(-1), &error)) {
        std::fprintf(stderr, "vpn-service: data subfolder refused: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    ::umask(022);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vpn-service"));

    ServiceConfig config;
    QString error;
    bool help = false;
    // Bad arguments print the error and then the usage and exit with 2, set apart from the 1 used
    // when the folders or listening fail.
    if (!config.load(QCoreApplication::arguments().mid(1), &error, &help)) {
        std::fprintf(stderr, "vpn-service: %s\n%s", qPrintable(error),
                     qPrintable(ServiceConfig::usage()));
        return 2;
    }
    if (help) {
        std::fputs(qPrintable(ServiceConfig::usage()), stdout);
        return 0;
    }
    if (!prepareFolders(config))
        return 1;
    // A log file that cannot be opened is only reported on stderr; the service still starts.
    if (!ServiceLog::open(config.logFile(), config.allowedGid(), &error))
        std::fprintf(stderr, "vpn-service: cannot open the log file: %s\n", qPrintable(error));
    qInfo().noquote() << "vpn-service: Starting";
    for (const QString &warning : config.warnings())
        qWarning().noquote() << "vpn-service:" << warning;

    SignalWatcher watcher;
    ServiceServer server(config);
    // A termination request only quits the event loop, so exec returns and shutdown still ends the
    // started programs before the log is closed.
    QObject::connect(&watcher, &SignalWatcher::terminationRequested, &app, &QCoreApplication::quit);
    if (!server.listen())
        return 1;
    const int result = app.exec();
    server.shutdown();
    qInfo().noquote() << "vpn-service: Stopped";
    ServiceLog::close();
    return result;
}
