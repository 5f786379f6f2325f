// wireguard-service: brings one WireGuard tunnel up for the client and down again.
//
//   wireguard-service --add FILE --port N
//
// Run as root by the privileged service. FILE is the configuration the client wrote; N
// is the client's management port on 127.0.0.1 (see WireGuardService.h for the lines).
#include "wireguard-service/WireGuardService.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    WireGuardService service;
    QObject::connect(&service, &WireGuardService::finished, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    const int code = service.start(app.arguments().mid(1));
    if (code >= 0)
        return code;
    return app.exec();
}
