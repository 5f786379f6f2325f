// What the screenshot renderer asks of a runner of pages with a scene: publish what the
// page reads on a fresh engine, bring the created page into the named state, and clean up
// afterwards.
#pragma once

#include "ScreenshotRenderer.h"

class QObject;
class QQmlEngine;

class SceneRunner
{
public:
    virtual ~SceneRunner() = default;

    // Before the page is created: context properties, width, mode and language.
    virtual void prepareEngine(QQmlEngine *engine, const ScreenshotRenderer::Page &page, bool wide,
                               bool darkMode) = 0;
    // After the page is created: starts the scene and returns its driver, an object with
    // the properties "ready" (the scene is complete) and "grabTarget" (the window to
    // grab). The renderer deletes the driver.
    virtual QObject *startScene(QQmlEngine *engine, QObject *root,
                                const ScreenshotRenderer::Page &page) = 0;
    // After the picture: drops what prepareEngine made.
    virtual void finish() = 0;
};
