// The program objects a Qt Quick Test of one look sees as context properties: the real
// theme of the look with the theme editor's models, the server list models with a few
// servers, the settings, and stand-ins for the VPN core and the application object.
#pragma once

#include <QObject>
#include <QPointer>

class QQmlEngine;
class Theme;

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestSetup(bool classic, QObject *parent = nullptr);

    // Runs the tests of sourceDir with this setup; fails when a QML warning was seen
    // outside the tests' own checks.
    static int run(int argc, char **argv, const char *name, const char *sourceDir, bool classic);

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    bool m_classic;
    QPointer<Theme> m_theme;
    QObject *m_vpnCore = nullptr;
    QObject *m_qmlApp = nullptr;
    QObject *m_support = nullptr;
    QObject *m_sysInfo = nullptr;
    QObject *m_models = nullptr;
    QObject *m_tcpPorts = nullptr;
};
