// The modern look's main window loaded with the whole context of the real application
// object, with the server lists filled from the development backend: any QML warning
// (unknown name, failed binding, missing import or file) fails the test, and so does a
// missing function that the program calls in QML.
#include "app/Application.h"

#include "DevBackend.h"
#include "LogCapture.h"
#include "app/QmlBridge.h"
#include "base/Env.h"
#include "base/Logger.h"
#include "interface/models/ServerListModel.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QWindow>
#include <QtTest>

namespace {
const char mainQml[] = "qrc:/qml/modern/main.qml";

// The QML functions the program calls on the main window without an argument.
// triggerVpnState is left out: it would start a connection.
const QStringList programCalls{"raiseMainWindow", "raiseSettingsWindow", "setCriticalServiceError",
                               "gotoLoginPage", "saveUnsavedData"};
} // namespace

class TestQmlSmoke : public QObject
{
    Q_OBJECT

private:
    DevBackend m_backend;

private slots:
    void initTestCase()
    {
        // The modern look: its controls are the ones registered for QML.
        Env::setClassicView(false);
        QVERIFY(Logger::instance());
        // The look of this edition, as the entry point sets it from the command line.
        Env::setClassicView(false);
        QFile feed(QStringLiteral(VARNEL_SOURCE_DIR "/tools/backend/serverinfo.xml"));
        QVERIFY(feed.open(QIODevice::ReadOnly));
        QString reason;
        QVERIFY2(m_backend.start(feed.readAll(), &reason), qPrintable(reason));
    }

    void modernMainWindow()
    {
        QVERIFY2(QFile::exists(QStringLiteral(":/qml/modern/main.qml")),
                 "The modern look's main window qrc:/qml/modern/main.qml is missing from the "
                 "resources (src/qml/modern/main.qml)");

        LogCapture log;
        QList<QQmlError> warnings;
        // Without the privileged service: no connection attempts, the service error path.
        Application application(qApp, nullptr, QStringLiteral("/nonexistent/vpn-service"));
        QQmlApplicationEngine *engine = application.engine();
        connect(engine, &QQmlEngine::warnings, this,
                [&warnings](const QList<QQmlError> &list) { warnings += list; });

        engine->load(QUrl(QString::fromLatin1(mainQml)));
        QObject *root = nullptr;
        for (QObject *object : engine->rootObjects()) {
            if (qmlContext(object)->baseUrl() == QUrl(QString::fromLatin1(mainQml)))
                root = object;
        }
        QVERIFY2(root, qPrintable(QStringLiteral("main.qml did not create its window:\n") +
                                  log.warnings().join(QLatin1Char('\n'))));
        auto *window = qobject_cast<QWindow *>(root);
        QVERIFY2(window, "main.qml's root object is not a window");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The server list arrives from the backend and fills the models the pages show.
        QTRY_VERIFY_WITH_TIMEOUT(
            application.classicViewModels().allServerModel()->sourceServerList().size() > 0, 20000);
        // The splash page hides after a second; the pages settle.
        QTest::qWait(2000);

        for (const QString &name : programCalls) {
            const QByteArray signature = name.toLatin1() + "()";
            QVERIFY2(root->metaObject()->indexOfMethod(signature.constData()) >= 0,
                     qPrintable(QStringLiteral("main.qml has no function %1()").arg(name)));
            QVERIFY(application.qmlBridge()->invokeMethodInQml(name, root));
            QTest::qWait(300);
        }
        QTest::qWait(1000);

        // The log and threat windows are windows of their own beside this one (not embedded
        // in it), and the connection information reaches QML.
        QVERIFY(QMetaObject::invokeMethod(root, "openLogWindow"));
        QVERIFY(QMetaObject::invokeMethod(root, "showThreat",
                                          Q_ARG(QVariant, QStringLiteral("bad.example"))));
        for (const char *name : {"logWindow", "threatWindow"}) {
            auto *child = qobject_cast<QWindow *>(root->property(name).value<QObject *>());
            QVERIFY2(child, name);
            QTRY_VERIFY2(child->isVisible(), name);
            QVERIFY2(!child->parent(), name);
            QVERIFY2(QGuiApplication::topLevelWindows().contains(child), name);
            QCOMPARE(child->transientParent(), window);
            child->close();
        }
        QQmlExpression info(qmlContext(root), root,
                            QStringLiteral("vpnCore.vpnConnectionInfo.downloaded.value"));
        QCOMPARE(info.evaluate().toString(), QStringLiteral("0"));
        QVERIFY2(!info.hasError(), qPrintable(info.error().toString()));

        QStringList texts;
        for (const QQmlError &error : warnings)
            texts.append(error.toString());
        for (const QString &line : log.warnings() + log.criticals()) {
            if (line.contains(QLatin1String("qrc:/qml/")) && !texts.contains(line))
                texts.append(line);
        }
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase() { m_backend.stop(); }
};

QTEST_MAIN(TestQmlSmoke)
#include "tst_QmlSmoke.moc"
