/*
 * Publishes the program's objects and types to a QML engine and drives the QML windows it loads.
 * Registration is static and does not need the engine. setContextProperties() then puts the
 * objects on the engine's root context, before loadMainWindow() or loadWindow() load the QML that
 * refers to them. loadMainWindow() keeps the created window in a guarded pointer, and
 * invokeMethodInQml() uses that window as its default target. loadWindow() instead waits for the
 * engine's objectCreated signal and then calls the named QML function on the new window.
 */
#include "app/QmlBridge.h"

#include "api/Account.h"
#include "app/QmlTypes.h"
#include "base/Log.h"
#include "core/VpnConnectionInfo.h"
#include "interface/theme/DashCircle.h"
#include "records/SpeedInfo.h"
#include "servers/Location.h"
#include "servers/LocationPool.h"
#include "settings/StartMinimized.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QWindow>
#include <QtDebug>
#include <QtQml>

#include <memory>

QmlBridge::QmlBridge(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("QmlBridge"));
}

const QStringList &QmlBridge::lookControlNames()
{
    // A function-local static, built on the first call; the returned reference stays valid for the
    // rest of the program.
    static const QStringList names{
        QStringLiteral("AToolTip"),           QStringLiteral("ATextField"),
        QStringLiteral("ATabButton"),         QStringLiteral("ASwitch"),
        QStringLiteral("ASpinBox"),           QStringLiteral("ASmallGreyLabel"),
        QStringLiteral("ASectionHeader"),     QStringLiteral("ARadioButton"),
        QStringLiteral("AMouseAreaHandler"),  QStringLiteral("ALabel"),
        QStringLiteral("AInputField"),        QStringLiteral("AGreyLabel"),
        QStringLiteral("AExtendedMouseArea"), QStringLiteral("AContextMenu"),
        QStringLiteral("AComboBox"),          QStringLiteral("AButton"),
        QStringLiteral("ABrightLabel")};
    return names;
}

void QmlBridge::registerQmlComponentsAndTypes(bool classic)
{
    // DashCircle is registered only for the classic look, so modern QML has no such type to
    // import.
    if (classic)
        qmlRegisterType<DashCircle>("DashCircle", 1, 0, "DashCircle");
    qmlRegisterType<Location>("Location", 1, 0, "Location");
    qmlRegisterType<LocationPool>("LocationPool", 1, 0, "LocationPool");
    qmlRegisterType<SpeedInfo>("SpeedInfo", 1, 0, "SpeedInfo");
    qmlRegisterType<Account>("Account", 1, 0, "Account");
    QmlTypes::registerRecordTypes();
    // The VPN core publishes its connection information as an object property; QML reads
    // it only when the pointer type is known to the meta-type system.
    qRegisterMetaType<VpnConnectionInfo *>("VpnConnectionInfo*");
    // Only the enumerations of StartMinimized reach QML; creating an instance from QML fails with
    // the given message.
    qmlRegisterUncreatableMetaObject(StartMinimized::staticMetaObject, "VpnQmlTypes", 1, 0,
                                     "StartMinimized", QStringLiteral("Error: only enums"));

    const QString folder =
        classic ? QStringLiteral("classic/controls") : QStringLiteral("modern/n.controls");
    // Each name becomes a module of its own. For example, in the modern look "AButton" loads
    // qrc:/qml/modern/n.controls/AButton.qml and is used as AButton after "import AButton 1.0".
    for (const QString &name : lookControlNames()) {
        const QByteArray module = name.toUtf8();
        qmlRegisterType(QUrl(QStringLiteral("qrc:/qml/%1/%2.qml").arg(folder, name)),
                        module.constData(), 1, 0, module.constData());
    }
}

void QmlBridge::setContextProperties(const ContextObjects &objects, bool classic)
{
    // Context properties are visible to every file this engine loads. They are set before those
    // files load, so their bindings find the objects when they are first evaluated.
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("dnsProxy"), objects.dnsProxy);
    context->setContextProperty(QStringLiteral("env"), objects.env);
    context->setContextProperty(QStringLiteral("internetChecker"), objects.internetChecker);
    context->setContextProperty(QStringLiteral("languageSettings"), objects.languageSettings);
    context->setContextProperty(QStringLiteral("logListModel"), objects.logListModel);
    context->setContextProperty(QStringLiteral("logger"), objects.logger);
    context->setContextProperty(QStringLiteral("modernUiSettings"), objects.modernUiSettings);
    context->setContextProperty(QStringLiteral("networkApi"), objects.networkApi);
    context->setContextProperty(QStringLiteral("qmlApp"), objects.qmlApp);
    context->setContextProperty(QStringLiteral("settings"), objects.settings);
    context->setContextProperty(QStringLiteral("sysInfo"), objects.sysInfo);
    context->setContextProperty(QStringLiteral("tcpComboBoxListModel"),
                                objects.tcpComboBoxListModel);
    context->setContextProperty(QStringLiteral("splitTunnelingListModel"),
                                objects.splitTunnelingListModel);
    context->setContextProperty(QStringLiteral("theme"), objects.theme);
    context->setContextProperty(QStringLiteral("uiUtils"), objects.uiUtils);
    context->setContextProperty(QStringLiteral("vpnCore"), objects.vpnCore);
    // The same theme object is published a second time, under the name the chosen look's QML uses.
    context->setContextProperty(classic ? QStringLiteral("uiStyle") : QStringLiteral("nStyle"),
                                objects.theme);
}

bool QmlBridge::loadMainWindow(const QUrl &url)
{
    // Counting the roots before loading tells whether this load added one. With 1 root present, a
    // successful load gives 2 and the last is the new one; a failed load leaves 1, and the window
    // becomes null.
    const int before = m_engine->rootObjects().size();
    m_engine->load(url);
    const QList<QObject *> roots = m_engine->rootObjects();
    // A root that is not a QWindow, such as a plain Item, also gives null.
    m_mainWindow = roots.size() > before ? qobject_cast<QWindow *>(roots.last()) : nullptr;
    // m_mainWindow is a QPointer, so it becomes null by itself when the window is destroyed, and
    // the bool conversion then reports false.
    return m_mainWindow;
}

QWindow *QmlBridge::mainWindow() const
{
    return m_mainWindow;
}

bool QmlBridge::invokeMethodInQml(const QString &method, QObject *object,
                                  const QVariant &argument) const
{
    // An explicit object wins; otherwise the call goes to the main window, which may be null.
    QObject *target = object ? object : mainWindow();
    if (!target)
        return false;
    const QByteArray name = method.toUtf8();
    // QML functions take their arguments as QVariant, hence Q_ARG(QVariant). With AutoConnection
    // the call runs at once when the target lives in the caller's thread.
    const bool invoked =
        argument.isValid()
            ? QMetaObject::invokeMethod(target, name.constData(), Qt::AutoConnection,
                                        Q_ARG(QVariant, argument))
            : QMetaObject::invokeMethod(target, name.constData(), Qt::AutoConnection);
    if (!invoked) {
        Log::critical(this) << QStringLiteral("Cannot invoke method '%1'").arg(method);
    }
    return invoked;
}

void QmlBridge::loadWindow(const QString &url, const QString &method, const QString &argument,
                           bool exitOnFailure)
{
    const QUrl windowUrl(url);
    // Queued: a window that fails while the program is still being built ends the event
    // loop once it runs; the call reaches the window after its creation is complete.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        m_engine, &QQmlApplicationEngine::objectCreated, this,
        [this, windowUrl, method, argument, exitOnFailure, connection](QObject *object,
                                                                       const QUrl &objectUrl) {
            // objectCreated fires for every load on this engine, the main window's included; only
            // the call for this URL is handled.
            if (objectUrl != windowUrl)
                return;
            disconnect(*connection);
            // A null object means the QML file could not be created.
            if (!object) {
                Log::critical(this)
                    << QStringLiteral("Cannot create window '%1'").arg(windowUrl.toString());
                if (exitOnFailure)
                    QCoreApplication::exit(-1);
                return;
            }
            // invokeMethodInQml() logs a failed call itself; its result is not used here.
            invokeMethodInQml(method, object, argument);
        },
        Qt::QueuedConnection);
    // The connection exists before load(), so the signal cannot be missed.
    m_engine->load(windowUrl);
}
