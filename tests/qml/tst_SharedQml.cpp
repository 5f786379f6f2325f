// Qt Quick Test of the QML both looks share (src/qml/shared) and of the modern look's
// controls (src/qml/modern/n.controls), run against the real QML compiled into the
// resources, the real modern theme and the real control registrations, with small
// recording stand-ins (SharedQml/StandIns.qml) for the program's other objects.
//
// Every warning is a failure: a message handler records warnings and critical messages;
// each test takes them in its init() and cleanup() and compares them with nothing, and the
// program fails at the end when any warning was left untaken. A test that provokes a
// warning on purpose announces it with testSupport.expectWarning(pattern) (Qt Test's
// ignoreWarning() does not apply: the recording handler replaces Qt Test's).
#include "app/QmlBridge.h"
#include "base/InterfaceFonts.h"
#include "interface/theme/ModernTheme.h"
#include "settings/GeneralSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTranslator>
#include <QtQuickTest>

namespace {

QMutex warningsMutex;
QStringList pendingWarnings;
QStringList expectedWarnings;
int untakenWarnings = 0;

void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker lock(&warningsMutex);
        bool expected = false;
        for (int i = 0; i < expectedWarnings.size(); ++i) {
            if (message.contains(QRegularExpression(expectedWarnings.at(i)))) {
                expectedWarnings.removeAt(i);
                expected = true;
                break;
            }
        }
        // Qt Quick Test's own TestCase re-evaluates "when: windowShown" on every
        // retranslation and reports a loop there: not a fault of the QML under test.
        static const QRegularExpression testCaseLoop(QStringLiteral(
            "QML TestCase: Binding loop detected for property \"(windowShown|when)\""));
        const bool ignored = expected || message.contains(testCaseLoop);
        if (!ignored)
            pendingWarnings.append(message);
        fprintf(stderr, "%s: %s\n", ignored ? "Ignored warning" : "WARNING", qPrintable(message));
    } else {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
    if (type == QtFatalMsg)
        abort();
}

// Makes the recording handler the current one again: Qt Test puts its own in place
// when the first test case starts, and that one would hide warnings from us.
void watchWarnings()
{
    qInstallMessageHandler(recordingHandler);
}

} // namespace

// The test's helper published as "testSupport".
class SharedQmlSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int exitCode READ exitCode NOTIFY exitCodeChanged)
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)

public:
    explicit SharedQmlSupport(QObject *parent = nullptr) : QObject(parent)
    {
        setObjectName(QStringLiteral("SharedQmlSupport"));
    }

    void setEngine(QQmlEngine *engine)
    {
        m_engine = engine;
        m_standInSettings = nullptr;
        m_exitCode = 0;
        connect(engine, &QQmlEngine::exit, this, [this](int code) {
            m_exitCode = code;
            ++m_exits;
            emit exitCodeChanged();
        });
    }

    int exitCode() const { return m_exitCode; }
    QString screenshotDir() const
    {
        return QStringLiteral(VARNEL_BINARY_DIR "/screenshots/shared");
    }

    // The warnings seen since the last call (expected ones excluded).
    Q_INVOKABLE QStringList takeWarnings()
    {
        watchWarnings();
        QMutexLocker lock(&warningsMutex);
        const QStringList taken = pendingWarnings;
        pendingWarnings.clear();
        return taken;
    }
    Q_INVOKABLE void expectWarning(const QString &pattern)
    {
        watchWarnings();
        QMutexLocker lock(&warningsMutex);
        expectedWarnings.append(pattern);
    }
    // Expected warnings that never came.
    Q_INVOKABLE QStringList takeUnmetExpectations()
    {
        QMutexLocker lock(&warningsMutex);
        const QStringList unmet = expectedWarnings;
        expectedWarnings.clear();
        return unmet;
    }

    // Publishes the program's real general settings as "settings" instead of the stand-in
    // (and back), for a round trip through the real property types.
    Q_INVOKABLE void useRealSettings(bool real)
    {
        if (!m_engine)
            return;
        QQmlContext *context = m_engine->rootContext();
        if (real && !m_standInSettings)
            m_standInSettings =
                context->contextProperty(QStringLiteral("settings")).value<QObject *>();
        context->setContextProperty(QStringLiteral("settings"),
                                    real ? GeneralSettings::instance() : m_standInSettings.data());
    }

    Q_INVOKABLE void setDarkMode(bool dark)
    {
        GeneralSettings::instance()->modernUiSettings()->setDarkMode(dark);
    }

    // Installs the compiled translation of `language` ("en" removes it) and retranslates.
    Q_INVOKABLE bool setLanguage(const QString &language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        bool loaded = true;
        if (language != QLatin1String("en")) {
            loaded = m_translator.load(QStringLiteral("vpnclient_%1").arg(language),
                                       QStringLiteral(VARNEL_BINARY_DIR "/app/translations"));
            if (loaded)
                QCoreApplication::installTranslator(&m_translator);
        }
        if (m_engine)
            m_engine->retranslate();
        return loaded;
    }

    // Saves the pixels of `item` as shown in its window to a PNG file below the
    // screenshot folder; returns the full path, or an empty text on failure.
    Q_INVOKABLE QString saveItem(QQuickItem *item, const QString &fileName)
    {
        if (!item || !item->window())
            return QString();
        const QImage window = item->window()->grabWindow();
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const qreal ratio = window.devicePixelRatio();
        const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio),
                           qRound(area.width() * ratio), qRound(area.height() * ratio));
        const QString path = screenshotDir() + QLatin1Char('/') + fileName;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return window.copy(pixels).save(path) ? path : QString();
    }
    Q_INVOKABLE QString saveWindow(QQuickWindow *window, const QString &fileName)
    {
        if (!window)
            return QString();
        const QString path = screenshotDir() + QLatin1Char('/') + fileName;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return window->grabWindow().save(path) ? path : QString();
    }

signals:
    void exitCodeChanged();

private:
    QQmlEngine *m_engine = nullptr;
    QPointer<QObject> m_standInSettings;
    QTranslator m_translator;
    int m_exitCode = 0;
    int m_exits = 0;
};

class SharedQmlSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The settings report their missing translation files here: not the QML's business.
        GeneralSettings::instance();
        watchWarnings();
        QVERIFY(InterfaceFonts::load());
        QGuiApplication::setFont(QFont(InterfaceFonts::family(), 14));
        GeneralSettings::instance()->modernUiSettings()->setDarkMode(false);
        QmlBridge::registerQmlComponentsAndTypes(false);
        m_theme = new ModernTheme(this);
        m_support = new SharedQmlSupport(this);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        watchWarnings();
        m_support->setEngine(engine);
        m_support->setDarkMode(false);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("testSupport"), m_support);
        context->setContextProperty(QStringLiteral("nStyle"), m_theme);
        context->setContextProperty(QStringLiteral("theme"), m_theme);
        context->setContextProperty(QStringLiteral("modernUiSettings"),
                                    GeneralSettings::instance()->modernUiSettings());

        // The recording stand-ins, each published under its object name.
        QQmlComponent component(
            engine, QUrl::fromLocalFile(QStringLiteral(VARNEL_TEST_DIR "/SharedQml/StandIns.qml")));
        QObject *standIns = component.create();
        if (!standIns) {
            qFatal("Cannot create the stand-ins: %s", qPrintable(component.errorString()));
        }
        standIns->setParent(engine);
        const QList<QObject *> children = standIns->children();
        for (QObject *child : children) {
            if (!child->objectName().isEmpty())
                context->setContextProperty(child->objectName(), child);
        }
        context->setContextProperty(QStringLiteral("standIns"), standIns);
    }

    void cleanupTestCase()
    {
        QMutexLocker lock(&warningsMutex);
        untakenWarnings = pendingWarnings.size();
        for (const QString &warning : qAsConst(pendingWarnings))
            fprintf(stderr, "Untaken QML warning: %s\n", qPrintable(warning));
    }

private:
    ModernTheme *m_theme = nullptr;
    SharedQmlSupport *m_support = nullptr;
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    SharedQmlSetup setup;
    const int result =
        quick_test_main_with_setup(argc, argv, "SharedQml", VARNEL_TEST_DIR "/SharedQml", &setup);
    return result != 0 ? result : (untakenWarnings > 0 ? 1 : 0);
}

#include "tst_SharedQml.moc"
