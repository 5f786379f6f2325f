// The program's side of the QML boundary: the objects published to QML as context
// properties, the QML types the program registers, and calls of named QML functions.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QQmlApplicationEngine;
class QWindow;

class QmlBridge : public QObject
{
    Q_OBJECT

public:
    // The objects published on the engine's root context, under the names of the members.
    // The theme object is published once more as "uiStyle" (classic look) or "nStyle"
    // (modern look).
    struct ContextObjects
    {
        QObject *dnsProxy = nullptr;
        QObject *env = nullptr;
        QObject *internetChecker = nullptr;
        QObject *languageSettings = nullptr;
        QObject *logListModel = nullptr;
        QObject *logger = nullptr;
        QObject *modernUiSettings = nullptr;
        QObject *networkApi = nullptr;
        QObject *qmlApp = nullptr;
        QObject *settings = nullptr;
        QObject *sysInfo = nullptr;
        QObject *tcpComboBoxListModel = nullptr;
        QObject *splitTunnelingListModel = nullptr;
        QObject *theme = nullptr;
        QObject *uiUtils = nullptr;
        QObject *vpnCore = nullptr;
    };

    explicit QmlBridge(QQmlApplicationEngine *engine, QObject *parent = nullptr);

    // Registers the record types, the enumerations and the look-specific "A" controls
    // ("qrc:/qml/classic/controls/NAME.qml" or "qrc:/qml/modern/n.controls/NAME.qml" as
    // NAME in the module NAME 1.0), and in the classic look the painted DashCircle item.
    static void registerQmlComponentsAndTypes(bool classic);
    // The names of the look-specific controls.
    static const QStringList &lookControlNames();

    // Sets the context properties in their fixed order.
    void setContextProperties(const ContextObjects &objects, bool classic);

    // The engine's first root object when it is a window, else null.
    QWindow *mainWindow() const;
    // Calls a QML function by name on `object`, or on the main window when `object` is
    // null, with one argument when `argument` is valid. Failures are logged.
    bool invokeMethodInQml(const QString &method, QObject *object = nullptr,
                           const QVariant &argument = QVariant()) const;

    // Loads the QML window at `url` as a new root object and, once the event loop runs,
    // calls `method` with `argument` on it. A window that cannot be created is logged and,
    // with `exitOnFailure`, ends the event loop with exit code -1.
    void loadWindow(const QString &url, const QString &method, const QString &argument,
                    bool exitOnFailure);

private:
    QQmlApplicationEngine *m_engine;
};
