// Renders QML pages into PNG files, one per page, width (slim or wide) and mode (light or
// dark), for looking at the interface without clicking through it. Each page is a QML file
// listed in a page list; while it renders, the page reads its variant from the context
// property "screenshot" (this object).
#pragma once

#include <QDir>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <functional>

class QQmlEngine;
class QQuickWindow;
class SceneRunner;

class ScreenshotRenderer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pageName READ pageName NOTIFY variantChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY variantChanged)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY variantChanged)

public:
    // One line of the page list: "NAME SOURCE WIDTHS MODES [HEIGHT]", where WIDTHS is
    // "slim", "wide" or both joined by a comma, MODES likewise "light" and "dark", and
    // HEIGHT is "window" (the main window's height, the default) or "content" (the
    // height the page asks for). Options follow as KEY=VALUE: "scene=NAME" renders the
    // page through the scene runner, which brings it into the named state; "lang=CODE"
    // shows it in that language (the file name then ends in "-CODE").
    struct Page
    {
        QString name;
        QUrl source;
        QStringList widths;
        QStringList modes;
        bool contentHeight = false;
        QString scene;
        QString language;
    };

    explicit ScreenshotRenderer(const QDir &outputDir, QObject *parent = nullptr);

    // Reads a page list; lines starting with '#' and empty lines are skipped. A line that
    // does not parse is logged and skipped, and makes *ok false.
    static QList<Page> readPages(const QString &path, bool *ok);
    // The window size of a width: slim 540x812, wide 1440x812.
    static QSize windowSize(const QString &width);

    // The runner of pages with a scene (not owned); without one such pages fail.
    void setSceneRunner(SceneRunner *runner);

    // Renders every variant of the page; returns the files written.
    QStringList render(const Page &page);
    // QML warnings seen so far (the renderer fails on any).
    QStringList warnings() const;

    QString pageName() const;
    bool wide() const;
    bool darkMode() const;

    // The file names in a resource or file folder matching a wildcard pattern, sorted.
    Q_INVOKABLE QStringList files(const QString &folder, const QString &pattern) const;

signals:
    void variantChanged();

private:
    QString renderVariant(const Page &page, const QString &width, const QString &mode);
    bool waitUntilReady(QQuickWindow *window, QObject *root);

    QString renderScene(const Page &page, const QString &width, const QString &mode);
    bool waitUntil(QQuickWindow *window, const std::function<bool()> &condition);

    QDir m_outputDir;
    SceneRunner *m_sceneRunner = nullptr;
    QString m_pageName;
    bool m_wide = false;
    bool m_darkMode = false;
};
