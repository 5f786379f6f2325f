// The program's side of the QML boundary: the objects published to QML as context
// properties, the QML types the program registers, and calls of named QML functions.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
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

    // Loads the main QML file; its root object, when it is a window, becomes the main
    // window. Returns whether there is one.
    bool loadMainWindow(const QUrl &url);
    // The window loadMainWindow() created, else null (the start checks failed and only
    // the critical message window exists, or the main file had no window).
    QWindow *mainWindow() const;
    // Calls a QML function by name on `object`, with one argument when `argument` is
    // valid. Without `object` the call goes to the main window, and does nothing when
    // there is none: the functions called that way exist only there. A failed call is
    // logged.
    bool invokeMethodInQml(const QString &method, QObject *object = nullptr,
                           const QVariant &argument = QVariant()) const;

    // Loads the QML window at `url` as a new root object and, once the event loop runs,
    // calls `method` with `argument` on it. A window that cannot be created is logged and,
    // with `exitOnFailure`, ends the event loop with exit code -1.
    void loadWindow(const QString &url, const QString &method, const QString &argument,
                    bool exitOnFailure);

private:
    QQmlApplicationEngine *m_engine;
    QPointer<QWindow> m_mainWindow;
};
