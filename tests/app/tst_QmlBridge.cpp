// The QML boundary: calls of named QML functions on the main window or another object,
// the context properties and the registered types.
#include "app/QmlBridge.h"
#include "settings/StartMinimized.h"

#include "LogCapture.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {
// The root is a Window. Each function records its call by assigning calls a longer copy.
// setMessage appends its argument after a colon, so "Broken" is recorded as "setMessage:Broken".
const QByteArray windowQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    property var calls: []
    function raiseMainWindow() { calls = calls.concat(["raiseMainWindow"]) }
    function setMessage(text) { calls = calls.concat(["setMessage:" + text]) }
}
)";

// The root is an Item, not a window, and has only raiseMainWindow. It serves both as a main file
// the bridge must reject and as an explicit call target.
const QByteArray itemQml = R"(
import QtQuick 2.15
Item {
    property var calls: []
    function raiseMainWindow() { calls = calls.concat(["raiseMainWindow"]) }
}
)";

// An object without a calls property yields an invalid QVariant, which converts to an empty list.
QStringList calls(QObject *object)
{
    return object->property("calls").toStringList();
}

// A QML file in a folder of its own, for the engine to load by URL.
class QmlFile
{
public:
    // If the file cannot be opened, nothing is written and the later load fails, which shows up in
    // the test's own checks.
    explicit QmlFile(const QByteArray &qml)
    {
        QFile file(url().toLocalFile());
        if (file.open(QIODevice::WriteOnly))
            file.write(qml);
    }
    // The file sits inside m_dir, so the QmlFile must outlive every load of its URL.
    QUrl url() const { return QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("main.qml"))); }

private:
    // The temporary folder, and the file in it, are removed when the QmlFile is destroyed.
    QTemporaryDir m_dir;
};
} // namespace

class TestQmlBridge : public QObject
{
    Q_OBJECT

private slots:
    // Registration is process-wide and done once here. registeredTypes and
    // enumerationsAreNotCreatable depend on it.
    void initTestCase() { QmlBridge::registerQmlComponentsAndTypes(false); }

    // An invalid QVariant means the call passes no argument. The failing rows use a function the
    // window lacks, and raiseMainWindow given one argument though it takes none.
    void invokeOnMainWindow_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("invoked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no argument")
            << "raiseMainWindow" << QVariant() << true << QStringList{"raiseMainWindow"};
        QTest::newRow("one argument") << "setMessage" << QVariant(QStringLiteral("Broken")) << true
                                      << QStringList{"setMessage:Broken"};
        QTest::newRow("unknown function")
            << "gotoLoginPage" << QVariant() << false << QStringList();
        QTest::newRow("argument count differs")
            << "raiseMainWindow" << QVariant(QStringLiteral("x")) << false << QStringList();
    }

    void invokeOnMainWindow()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, argument);
        QFETCH(bool, invoked);
        QFETCH(QStringList, expected);
        QQmlApplicationEngine engine;
        QmlBridge bridge(&engine);
        const QmlFile main(windowQml);
        // On success the window file's root is the engine's only root object, and the bridge hands
        // it back as its main window.
        QVERIFY(bridge.loadMainWindow(main.url()));
        QCOMPARE(engine.rootObjects().size(), 1);
        QCOMPARE(bridge.mainWindow(), qobject_cast<QWindow *>(engine.rootObjects().first()));

        // The capture starts before the call so it sees the bridge's own message. ignoreMessage
        // also fails the row if Qt's invokeMethod warning does not appear.
        LogCapture log;
        if (!invoked)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QMetaObject::invokeMethod"));
        // A null target sends the call to the main window.
        QCOMPARE(bridge.invokeMethodInQml(method, nullptr, argument), invoked);
        // A failed call leaves the window's calls list empty.
        QCOMPARE(calls(bridge.mainWindow()), expected);
        if (!invoked)
            QVERIFY(
                log.contains(QStringLiteral("QmlBridge: Cannot invoke method '%1'").arg(method)));
    }

    void invokeOnGivenObject()
    {
        QQmlApplicationEngine engine;
        QmlBridge bridge(&engine);
        const QmlFile main(windowQml);
        QVERIFY(bridge.loadMainWindow(main.url()));
        // The item comes from a second component with an empty URL. The unique_ptr owns it, since
        // create() gives it no parent.
        QQmlComponent component(&engine);
        component.setData(itemQml, QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY(item);
        // An explicit target takes the call instead of the main window, which records nothing.
        QVERIFY(bridge.invokeMethodInQml(QStringLiteral("raiseMainWindow"), item.get()));
        QCOMPARE(calls(item.get()), QStringList{QStringLiteral("raiseMainWindow")});
        QVERIFY(calls(bridge.mainWindow()).isEmpty());
    }

    // Without a main window (the start checks failed: the critical message window is the
    // only root object) calls meant for the main window do nothing and log nothing.
    void noMainWindow_data()
    {
        // An empty mainQml skips loadMainWindow. itemQml loads but its root is not a window. The
        // NoSuchType text fails to compile. criticalWindow loads windowQml through loadWindow.
        QTest::addColumn<QByteArray>("mainQml");
        QTest::addColumn<bool>("criticalWindow");
        QTest::newRow("nothing loaded") << QByteArray() << false;
        QTest::newRow("main file's root is not a window") << itemQml << false;
        QTest::newRow("only the critical message window") << QByteArray() << true;
        QTest::newRow("main file failed, critical message window")
            << QByteArray("import QtQuick 2.15\nNoSuchType {}") << true;
    }

    void noMainWindow()
    {
        QFETCH(QByteArray, mainQml);
        QFETCH(bool, criticalWindow);
        QQmlApplicationEngine engine;
        QmlBridge bridge(&engine);
        std::unique_ptr<QmlFile> main;
        // loadMainWindow must return false both when the root is not a window and when the file
        // fails.
        if (!mainQml.isEmpty()) {
            main = std::make_unique<QmlFile>(mainQml);
            QVERIFY(!bridge.loadMainWindow(main->url()));
        }
        // The critical message window has setMessage but none of the main window's functions.
        const QmlFile critical(windowQml);
        if (criticalWindow) {
            // The window is loaded and its setMessage is called with the given text. The call may
            // land later, so QTRY_COMPARE polls the newest root object until the record appears.
            bridge.loadWindow(critical.url().toString(), QStringLiteral("setMessage"),
                              QStringLiteral("Installation is not valid!"), false);
            QTRY_COMPARE(calls(engine.rootObjects().constLast()),
                         QStringList{QStringLiteral("setMessage:Installation is not valid!")});
        }
        // Even with a window among the root objects, the bridge reports no main window.
        QVERIFY(!bridge.mainWindow());
        LogCapture log;
        // None of these calls may reach a window. raiseMainWindow exists on the critical window,
        // yet it must not be called there.
        for (const char *method : {"setCriticalServiceError", "saveUnsavedData", "raiseMainWindow",
                                   "gotoLoginPage", "triggerVpnState", "raiseSettingsWindow"})
            QVERIFY(!bridge.invokeMethodInQml(QString::fromLatin1(method)));
        // Failing for lack of a main window must stay silent: any captured log line fails the row
        // and is printed.
        QVERIFY2(log.all().isEmpty(), qPrintable(log.all().join(QLatin1Char('\n'))));
        // The critical window still holds only its one setMessage record.
        if (criticalWindow)
            QCOMPARE(calls(engine.rootObjects().constLast()).size(), 1);
    }

    void contextProperties_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("classic look") << true;
        QTest::newRow("modern look") << false;
    }

    // Each object must be reachable in the root context under its objectName. theme is also
    // published as uiStyle for the classic look or nStyle for the modern one, and the other name
    // must not exist.
    void contextProperties()
    {
        QFETCH(bool, classic);
        QQmlApplicationEngine engine;
        QmlBridge bridge(&engine);
        QmlBridge::ContextObjects objects;
        QList<QObject *> owned;
        auto make = [&](const char *name) {
            // Parenting to the test object frees the objects later if a failed QCOMPARE returns
            // before qDeleteAll.
            auto *object = new QObject(this);
            object->setObjectName(QString::fromLatin1(name));
            owned.append(object);
            return object;
        };
        objects.dnsProxy = make("dnsProxy");
        objects.env = make("env");
        objects.internetChecker = make("internetChecker");
        objects.languageSettings = make("languageSettings");
        objects.logListModel = make("logListModel");
        objects.logger = make("logger");
        objects.modernUiSettings = make("modernUiSettings");
        objects.networkApi = make("networkApi");
        objects.qmlApp = make("qmlApp");
        objects.settings = make("settings");
        objects.sysInfo = make("sysInfo");
        objects.tcpComboBoxListModel = make("tcpComboBoxListModel");
        objects.splitTunnelingListModel = make("splitTunnelingListModel");
        objects.theme = make("theme");
        objects.uiUtils = make("uiUtils");
        objects.vpnCore = make("vpnCore");
        bridge.setContextProperties(objects, classic);

        QQmlContext *context = engine.rootContext();
        for (QObject *object : qAsConst(owned)) {
            QCOMPARE(context->contextProperty(object->objectName()).value<QObject *>(), object);
        }
        const QString style = classic ? QStringLiteral("uiStyle") : QStringLiteral("nStyle");
        const QString other = classic ? QStringLiteral("nStyle") : QStringLiteral("uiStyle");
        QCOMPARE(context->contextProperty(style).value<QObject *>(), objects.theme);
        QVERIFY(!context->contextProperty(other).isValid());
        qDeleteAll(owned);
    }

    // Each row imports a module at version 1.0 and creates its type. The StartMinimized row
    // instead reads an enum value through a QtObject, because that type cannot be created.
    void registeredTypes_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("Location") << QByteArray("import Location 1.0\nLocation {}");
        QTest::newRow("LocationPool") << QByteArray("import LocationPool 1.0\nLocationPool {}");
        QTest::newRow("SpeedInfo") << QByteArray("import SpeedInfo 1.0\nSpeedInfo {}");
        QTest::newRow("Account") << QByteArray("import Account 1.0\nAccount {}");
        QTest::newRow("ConnectionState")
            << QByteArray("import ConnectionState 1.0\nConnectionState {}");
        QTest::newRow("StartMinimized")
            << QByteArray("import QtQml 2.15\nimport VpnQmlTypes 1.0\nQtObject { property int "
                          "enumValue: StartMinimized.ToTaskBar }");
    }

    void registeredTypes()
    {
        QFETCH(QByteArray, qml);
        // A plain engine is enough because the registration in initTestCase is process-wide.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Only the StartMinimized row defines enumValue; the other rows skip this check.
        if (object->property("enumValue").isValid())
            QCOMPARE(object->property("enumValue").toInt(), int(StartMinimized::ToTaskBar));
    }

    // Creating StartMinimized as an object must fail with an error text containing "Error: only
    // enums".
    void enumerationsAreNotCreatable()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import VpnQmlTypes 1.0\nStartMinimized {}", QUrl());
        QVERIFY(component.isError());
        QVERIFY(component.errorString().contains(QStringLiteral("Error: only enums")));
    }

    // There must be 17 names, all distinct (a set built from them keeps 17), and each must start
    // with 'A'.
    void lookControlsAreRegistered()
    {
        QCOMPARE(QmlBridge::lookControlNames().size(), 17);
        const QStringList &names = QmlBridge::lookControlNames();
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 17);
        for (const QString &name : QmlBridge::lookControlNames())
            QVERIFY2(name.startsWith(QLatin1Char('A')), qPrintable(name));
    }
};

QTEST_MAIN(TestQmlBridge)
#include "tst_QmlBridge.moc"
