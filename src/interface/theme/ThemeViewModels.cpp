/*
 * Connects a Theme to the editor's models. initialize creates the models, setContextProperty
 * exposes them to QML, and setTheme fills them and links signals in both directions. setTheme
 * returns at once unless initialize has run. Later reloads of the theme refresh the models in
 * place through onThemeDataChanged.
 */
#include "interface/theme/ThemeViewModels.h"

#include "base/Log.h"
#include "interface/theme/SimpleListModel.h"
#include "interface/theme/Theme.h"
#include "interface/theme/ThemeListModel.h"
#include "interface/theme/ThemeSectionListModel.h"
#include "settings/ThemeditorSettings.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

ThemeViewModels::ThemeViewModels(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ThemeViewModels"));
}

void ThemeViewModels::initialize(QObject *parent)
{
    // The models get the given parent rather than this object, so their lifetime follows that
    // parent.
    m_themeListModel = new ThemeListModel(parent);
    m_themeSectionListModel = new ThemeSectionListModel(parent);
    m_simpleListModel = new SimpleListModel(parent);
}

void ThemeViewModels::setContextProperty(QQmlEngine *engine)
{
    // A null engine is ignored. Models not yet created are published as null.
    if (!engine)
        return;
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("themeSettings"), ThemeditorSettings::instance());
    context->setContextProperty(QStringLiteral("themeListModel"), m_themeListModel);
    context->setContextProperty(QStringLiteral("themeSectionListModel"), m_themeSectionListModel);
    context->setContextProperty(QStringLiteral("simpleListModel"), m_simpleListModel);
}

void ThemeViewModels::setTheme(Theme *theme)
{
    if (!theme || !m_themeListModel)
        return;
    if (m_theme) {
        // Cuts the links to the previous theme in both directions, so its reloads stop reaching
        // these models and edits stop reaching it.
        disconnect(m_theme, nullptr, this, nullptr);
        disconnect(m_themeListModel, nullptr, m_theme, nullptr);
    }
    m_theme = theme;
    // A new theme may have a different number of properties, so the rows are replaced rather than
    // updated.
    m_themeListModel->setThemeProperies(theme->themeProperties());
    m_themeSectionListModel->setThemeProperies(theme->themeSectionProperties());
    // m_theme is a QPointer, so it reads null once the theme is destroyed, and onThemeDataChanged
    // then does nothing.
    connect(theme, &Theme::themeDataChanged, this, &ThemeViewModels::onThemeDataChanged);
    connect(m_themeListModel, &ThemeListModel::themePropertyChanged, theme,
            &Theme::themePropertyChanged);
}

void ThemeViewModels::onThemeDataChanged(bool loaded)
{
    if (!loaded || !m_theme)
        return;
    Log::info(this) << "Reload theme data";
    // A reload keeps the row count. If a reloaded list differs in length, the model refuses the
    // update and logs it.
    m_themeListModel->updateThemeProperies(m_theme->themeProperties());
    m_themeSectionListModel->updateThemeProperies(m_theme->themeSectionProperties());
}
