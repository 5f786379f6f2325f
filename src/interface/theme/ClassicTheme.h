// The theme of the classic look: its property table (ClassicThemeTable.h) published to QML,
// light and dark built-in values chosen by the dark style, and its icon paths.
#pragma once

#include "interface/theme/ClassicThemeTable.h"
#include "interface/theme/Theme.h"

// What one line of the table becomes in the class.
#define VARNEL_CLASSIC_QML_PROPERTY(type, id, ...) Q_PROPERTY(type id READ id NOTIFY id##Changed)
#define VARNEL_CLASSIC_GETTER(type, id, ...)                                                       \
    type id() const                                                                                \
    {                                                                                              \
        return themeValue<type>(#id);                                                              \
    }
#define VARNEL_CLASSIC_SIGNAL(type, id, ...) void id##Changed();
#define VARNEL_CLASSIC_SKIP(...)

class ClassicTheme : public Theme
{
    Q_OBJECT
    VARNEL_CLASSIC_THEME_TABLE(VARNEL_CLASSIC_QML_PROPERTY, VARNEL_CLASSIC_SKIP)

public:
    explicit ClassicTheme(QObject *parent = nullptr);

    VARNEL_CLASSIC_THEME_TABLE(VARNEL_CLASSIC_GETTER, VARNEL_CLASSIC_SKIP)

    using Theme::iconSource;
    QString iconSource(const QString &name, bool useStyle) const override;
    double opacityDisabledState() const override { return 0.5; }
    int columnSpacing() const override { return 0; }
    int currentVersion() const override { return 1; }
    int pageSpacing() const override { return 20; }
    int widgetHeight() const override { return 36; }
    int widgetWidth() const override { return -1; }
    void initializePropertiesMap() override;
    void notifyChanges(bool all) override;
    void updateThemePropertiesSave(QSettings &settings, PropertyMap &map) override;

signals:
    VARNEL_CLASSIC_THEME_TABLE(VARNEL_CLASSIC_SIGNAL, VARNEL_CLASSIC_SKIP)
};
