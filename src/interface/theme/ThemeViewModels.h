// The theme editor's models: the property list, the section list and a sample list,
// kept in step with the active theme.
#pragma once

#include <QObject>
#include <QPointer>

class QQmlEngine;
class SimpleListModel;
class Theme;
class ThemeListModel;
class ThemeSectionListModel;

class ThemeViewModels : public QObject
{
    Q_OBJECT

public:
    explicit ThemeViewModels(QObject *parent = nullptr);

    // Creates the three models as children of parent.
    void initialize(QObject *parent);
    // Publishes the editor settings and the three models on the engine's root context.
    void setContextProperty(QQmlEngine *engine);
    // Fills the models from the theme and connects edits to it.
    void setTheme(Theme *theme);

    ThemeListModel *themeListModel() const { return m_themeListModel; }
    ThemeSectionListModel *themeSectionListModel() const { return m_themeSectionListModel; }
    SimpleListModel *simpleListModel() const { return m_simpleListModel; }

public slots:
    void onThemeDataChanged(bool loaded);

private:
    QPointer<Theme> m_theme;
    ThemeListModel *m_themeListModel = nullptr;
    ThemeSectionListModel *m_themeSectionListModel = nullptr;
    SimpleListModel *m_simpleListModel = nullptr;
};
