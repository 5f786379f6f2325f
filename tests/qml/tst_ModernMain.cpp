// Qt Quick tests of the modern look's main window (tests/qml/ModernMain/tst_Modern*.qml):
// the real QML with the real settings, theme, API client and server models, the API
// client talking to the development backend, and stand-ins for the application object,
// the VPN core, the interface utilities and the DNS proxy (tools/screenshots). Any QML
// warning fails the run.
#include "ModernFixture.h"
#include "base/InterfaceFonts.h"
#include "interface/theme/Theme.h"
#include "interface/theme/ThemeViewModels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QtQuickTest>

// The QML warnings of the engines, published as "qmlWarnings".
class QmlWarnings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    int count() const { return m_lines.size(); }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    Q_INVOKABLE void clear()
    {
        m_lines.clear();
        emit changed();
    }
    void add(const QList<QQmlError> &errors)
    {
        for (const QQmlError &error : errors)
            m_lines.append(error.toString());
        emit changed();
    }
    int total = 0;

signals:
    void changed();

private:
    QStringList m_lines;
};

// Environment variables for the test functions, published as "testEnv".
class TestEnv : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void set(const QString &name, const QString &value)
    {
        qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
    }
    Q_INVOKABLE void unset(const QString &name) { qunsetenv(name.toLocal8Bit().constData()); }
    // Copies a resource picture (":/...") to a local path, folders created.
    Q_INVOKABLE bool copyResource(const QString &resource, const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        return QFile::copy(resource, path);
    }
};

// The theme editor's models (ThemeViewModels is no QObject).
class ThemeModelHolder : public QObject
{
public:
    explicit ThemeModelHolder(QObject *parent) : QObject(parent) { models.initialize(this); }
    ThemeViewModels models;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    QmlWarnings warnings;
    TestEnv testEnv;

public slots:
    void applicationAvailable()
    {
        InterfaceFonts::load();
        ModernFixture::registerTypes();
        QString reason;
        if (!ModernFixture::startBackend(&reason))
            qFatal("The development backend did not start: %s", qPrintable(reason));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *fixture = new ModernFixture(engine);
        fixture->resetSettings();
        fixture->setVariant(false, false, QStringLiteral("en"));
        fixture->loadServers();
        fixture->publish(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlWarnings"), &warnings);
        engine->rootContext()->setContextProperty(QStringLiteral("testEnv"), &testEnv);
        auto *themeModels = new ThemeModelHolder(engine);
        themeModels->models.setTheme(qobject_cast<Theme *>(
            engine->rootContext()->contextProperty(QStringLiteral("theme")).value<QObject *>()));
        themeModels->models.setContextProperty(engine);
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            warnings.total += errors.size();
            warnings.add(errors);
        });
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Setup setup;
    const int result =
        quick_test_main_with_setup(argc, argv, "ModernMain", VARNEL_TEST_DIR "/ModernMain", &setup);
    ModernFixture::stopBackend();
    if (result == 0 && setup.warnings.total > 0) {
        qCritical("QML warnings: %d", setup.warnings.total);
        return 1;
    }
    return result;
}

#include "tst_ModernMain.moc"
