// The theme of the modern look: its property table (ModernThemeTable.h) published to QML,
// two built-in palettes, colours with a light and a dark half chosen by the dark mode of
// the UI settings, branding-aware icon paths, and the editor's copy and swap of halves.
#pragma once

#include "interface/theme/ModernThemeTable.h"
#include "interface/theme/Theme.h"

#include <QPair>

// What one line of the table becomes in the class.
#define VARNEL_MODERN_QML_PROPERTY(type, qmlName, ...)                                             \
    Q_PROPERTY(type qmlName READ qmlName NOTIFY qmlName##Changed)
#define VARNEL_MODERN_GETTER(type, qmlName, id, ...)                                               \
    type qmlName() const                                                                           \
    {                                                                                              \
        return modernValue(#id, static_cast<type *>(nullptr));                                     \
    }
#define VARNEL_MODERN_SIGNAL(type, qmlName, ...) void qmlName##Changed();

class ModernTheme : public Theme
{
    Q_OBJECT
    VARNEL_MODERN_THEME_TABLE(VARNEL_MODERN_QML_PROPERTY, VARNEL_MODERN_QML_PROPERTY)
    Q_PROPERTY(
        QString generalLogoFileName READ generalLogoFileName NOTIFY generalLogoFileNameChanged)
    Q_PROPERTY(QString backgroundAccentColor READ backgroundAccentColor NOTIFY
                   backgroundAccentColorChanged)
    Q_PROPERTY(QString greyLabelColor READ greyLabelColor CONSTANT)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)
    Q_PROPERTY(double opacityHoveredState READ opacityHoveredState CONSTANT)
    Q_PROPERTY(double opacityPressedState READ opacityPressedState CONSTANT)
    Q_PROPERTY(int dialogRadius READ dialogRadius CONSTANT)
    // Light and dark values that are not colours: the dialog's outline (dark mode only) and
    // the opacity of the connect button's outer ring while disconnected.
    Q_PROPERTY(int dialogBorderWidth READ dialogBorderWidth NOTIFY darkModeChanged)
    Q_PROPERTY(double vpnConnectionButtonHaloOpacity READ vpnConnectionButtonHaloOpacity NOTIFY
                   darkModeChanged)

public:
    explicit ModernTheme(QObject *parent = nullptr);

    VARNEL_MODERN_THEME_TABLE(VARNEL_MODERN_GETTER, VARNEL_MODERN_GETTER)

    QString generalLogoFileName() const;
    // The accent colour with alpha 0.05.
    QString backgroundAccentColor() const;
    QString greyLabelColor() const { return QStringLiteral("#5a6677"); }
    bool darkMode() const;
    double opacityHoveredState() const { return 0.95; }
    double opacityPressedState() const { return 0.85; }
    int dialogRadius() const { return 20; }
    int dialogBorderWidth() const { return darkMode() ? 1 : 0; }
    double vpnConnectionButtonHaloOpacity() const { return darkMode() ? 0.35 : 0.55; }

    using Theme::iconSource;
    QString iconSource(const QString &name, bool useStyle) const override;
    Q_INVOKABLE QString iconSourceMultiple(const QString &name, bool useStyle) const;
    double opacityDisabledState() const override { return 0.5; }
    int columnSpacing() const override { return 5; }
    int currentVersion() const override { return 2; }
    int pageSpacing() const override { return 30; }
    int widgetHeight() const override { return 42; }
    int widgetWidth() const override { return 100; }
    void initializePropertiesMap() override;
    void notifyChanges(bool all) override;
    void updateThemePropertiesSave(QSettings &settings, PropertyMap &map) override;

    Q_INVOKABLE void copyFromLightToDark();
    Q_INVOKABLE void copyFromDarkToLight();
    Q_INVOKABLE void swapColors();

    // The colour's six-digit name; the alpha does not appear in it.
    static QString colorFromRgbAlpha(int r, int g, int b, double alpha);
    static QPair<QString, QString> predefinedGray01ColorPair();
    static QPair<QString, QString> predefinedGray02ColorPair();
    static QPair<QString, QString> predefinedGray03ColorPair();

signals:
    VARNEL_MODERN_THEME_TABLE(VARNEL_MODERN_SIGNAL, VARNEL_MODERN_SIGNAL)
    void generalLogoFileNameChanged();
    void backgroundAccentColorChanged();
    void darkModeChanged();

protected:
    bool defaultUseStyle() const override { return true; }
    bool darkPictures() const override { return darkMode(); }

private slots:
    void onDarkModeChanged();

private:
    // The base palette, with the font sizes, the switch and the image.
    void initializeColors();
    // Rewrites the two halves of every colour.
    void rewriteColors(const QString &logText,
                       const std::function<QString(const QString &, const QString &)> &rewrite);
    // The value of a property as its published type; colours read as the half that
    // matches the dark mode.
    QString modernValue(const char *id, QString *) const;
    bool modernValue(const char *id, bool *) const { return themeValue<bool>(id); }
    uint modernValue(const char *id, uint *) const { return themeValue<uint>(id); }
};
