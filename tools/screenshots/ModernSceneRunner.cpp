/*
 * Builds a fresh ModernFixture per picture and starts the ModernScenes.qml driver against the
 * created page. finish deletes the fixture, and both the destructor and prepareEngine call it, so
 * at most one fixture exists.
 */
#include "ModernSceneRunner.h"

#include "ModernFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtDebug>

ModernSceneRunner::~ModernSceneRunner()
{
    finish();
}

void ModernSceneRunner::prepareEngine(QQmlEngine *engine, const ScreenshotRenderer::Page &page,
                                      bool wide, bool darkMode)
{
    // Drops any fixture left from the previous picture first.
    finish();
    ModernFixture::registerTypes();
    m_fixture = new ModernFixture;
    // Settings are cleared before the variant is applied, so earlier credentials and switches do
    // not carry over.
    m_fixture->resetSettings();
    m_fixture->setVariant(wide, darkMode, page.language);
    m_fixture->publish(engine);
}

QObject *ModernSceneRunner::startScene(QQmlEngine *engine, QObject *root,
                                       const ScreenshotRenderer::Page &page)
{
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/screenshots/ModernScenes.qml")));
    QObject *driver = component.create();
    if (!driver) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
        return nullptr;
    }
    driver->setProperty("window", QVariant::fromValue(root));
    QMetaObject::invokeMethod(driver, "prepare", Q_ARG(QVariant, page.scene));
    return driver;
}

void ModernSceneRunner::finish()
{
    delete m_fixture;
    m_fixture = nullptr;
}
