// Runs the modern look's pages with a scene: a fresh fixture per picture (real settings,
// theme, API client and models; stand-ins for the rest) and the scene driver
// ModernScenes.qml.
#pragma once

#include "SceneRunner.h"

class ModernFixture;

class ModernSceneRunner : public SceneRunner
{
public:
    ModernSceneRunner() = default;
    ~ModernSceneRunner() override;

    void prepareEngine(QQmlEngine *engine, const ScreenshotRenderer::Page &page, bool wide,
                       bool darkMode) override;
    QObject *startScene(QQmlEngine *engine, QObject *root,
                        const ScreenshotRenderer::Page &page) override;
    void finish() override;

private:
    ModernFixture *m_fixture = nullptr;
};
