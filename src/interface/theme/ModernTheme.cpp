/*
 * Builds the modern look from its table and keeps its dark mode in the shared UI settings. The
 * constructor fills the base palette before the branding settings are read.
 * initializePropertiesMap can then lay the second palette over the rows that have one. Getters
 * read a colour's light or dark half according to the current mode. A change of mode, or an editor
 * rewrite of every colour, sends all change notices again.
 */
#include "interface/theme/ModernTheme.h"

#include "base/Env.h"
#include "settings/GeneralSettings.h"
#include "settings/ModernUiSettings.h"

#include <QColor>
#include <QRegularExpression>
#include <QtDebug>

namespace {
// The dark mode is read from and written to these shared settings, not stored in the theme.
ModernUiSettings *uiSettings()
{
    return GeneralSettings::instance()->modernUiSettings();
}
} // namespace

ModernTheme::ModernTheme(QObject *parent) : Theme(QStringLiteral("modern"), parent)
{
    setObjectName(QStringLiteral("ModernTheme"));
    m_iconPrefix = QStringLiteral("n/");
    m_emptyImage = QStringLiteral("qrc:/resources/icons/n/empty.png");
    // The connection is made before anything else, so any later change of the dark mode re-sends
    // every notice.
    connect(uiSettings(), &ModernUiSettings::darkModeChanged, this,
            &ModernTheme::onDarkModeChanged);
    initializeColors();
    readBrandingSettings(brandingFileName());
    // A theme without dual colours makes the UI settings follow its own dark style.
    if (!m_supportsDual)
        uiSettings()->setDarkMode(m_darkStyle);
}

QString ModernTheme::modernValue(const char *id, QString *) const
{
    // An unknown id reads as an empty string.
    const auto it = m_properties.constFind(QLatin1String(id));
    if (it == m_properties.constEnd())
        return QString();
    const QString data = it->data().toString();
    // Values that are not colours come back as stored, as text. A colour returns half 1 in dark
    // mode and half 0 otherwise.
    if (it->dataType() != ThemeProperty::Color)
        return data;
    return extractColorFromData(data, darkMode() ? 1 : 0);
}

bool ModernTheme::darkMode() const
{
    return uiSettings()->darkMode();
}

QString ModernTheme::generalLogoFileName() const
{
    // "horizontal-logo" is a branding name. Outside embedded-only mode, the logo therefore comes
    // from the branding folder, for example <branding
    // folder>/resources/icons/n/lightmode/horizontal-logo.png.
    return iconSource(QStringLiteral("horizontal-logo"), true);
}

QString ModernTheme::backgroundAccentColor() const
{
    return colorOpacity(accentColor(), 0.05);
}

QString ModernTheme::colorFromRgbAlpha(int r, int g, int b, double alpha)
{
    QColor color(r, g, b);
    color.setAlphaF(alpha);
    // name() gives "#rrggbb", so (179, 186, 193, 1.0) becomes "#b3bac1".
    return color.name();
}

QPair<QString, QString> ModernTheme::predefinedGray01ColorPair()
{
    // In each predefined pair, first is the light value and second is the dark value.
    return {QStringLiteral("#f8f9f9"), QStringLiteral("#2c3030")};
}

QPair<QString, QString> ModernTheme::predefinedGray02ColorPair()
{
    const QString gray = colorFromRgbAlpha(179, 186, 193, 1.0);
    return {gray, gray};
}

QPair<QString, QString> ModernTheme::predefinedGray03ColorPair()
{
    return {QStringLiteral("#5b6878"), QStringLiteral("#5b6878")};
}

// ---- built-in values ---------------------------------------------------------------------

namespace {
QVariant builtIn(ThemeProperty::DataType type, const QVariant &light, const QVariant &dark)
{
    // A colour keeps both halves in one value. Any other type keeps only the light value, so the
    // font size row (12, 12) stores 12.
    if (type == ThemeProperty::Color)
        return Theme::packColorsToData(light.toString(), dark.toString(), false);
    return light;
}
} // namespace

void ModernTheme::initializeColors()
{
// Every row, S or B, gets its base light and dark values. The trailing arguments pass the second
// palette's values, which this macro ignores.
#define VARNEL_MODERN_BASE(type, qmlName, id, toolTip, section, dataType, light, dark, ...)        \
    apm(ThemeProperty(QStringLiteral(#id),                                                         \
                      builtIn(ThemeProperty::dataType, QVariant(light), QVariant(dark)),           \
                      QStringLiteral(toolTip), section, ThemeProperty::dataType));
    VARNEL_MODERN_THEME_TABLE(VARNEL_MODERN_BASE, VARNEL_MODERN_BASE)
#undef VARNEL_MODERN_BASE
}

void ModernTheme::initializePropertiesMap()
{
    // In embedded-only mode, the base palette stays as it is.
    if (Env::usesEmbeddedResourcesOnly())
        return;
// S rows are given their second values under the same id. For example, accentColor goes from
// "#2cc76b" to "#2d7cbb" in both halves.
#define VARNEL_MODERN_SECOND(type, qmlName, id, toolTip, section, dataType, baseLight, baseDark,   \
                             light, dark)                                                          \
    apm(ThemeProperty(QStringLiteral(#id),                                                         \
                      builtIn(ThemeProperty::dataType, QVariant(light), QVariant(dark)),           \
                      QStringLiteral(toolTip), section, ThemeProperty::dataType));
// B rows expand to nothing, so the font sizes, the IP title colour and the background image keep
// their base values.
#define VARNEL_MODERN_KEEP(...)
    VARNEL_MODERN_THEME_TABLE(VARNEL_MODERN_SECOND, VARNEL_MODERN_KEEP)
#undef VARNEL_MODERN_KEEP
#undef VARNEL_MODERN_SECOND
}

// ---- notices -----------------------------------------------------------------------------

void ModernTheme::notifyChanges(bool all)
{
    Theme::notifyChanges(all);
#define VARNEL_MODERN_NOTIFY(type, qmlName, ...) emit qmlName##Changed();
    // Both row kinds are published, so every row emits, then the three computed properties follow.
    VARNEL_MODERN_THEME_TABLE(VARNEL_MODERN_NOTIFY, VARNEL_MODERN_NOTIFY)
#undef VARNEL_MODERN_NOTIFY
    emit generalLogoFileNameChanged();
    emit backgroundAccentColorChanged();
    emit darkModeChanged();
}

void ModernTheme::onDarkModeChanged()
{
    // All colour getters now read the other half, so every notice is re-sent.
    notifyChanges(true);
}

void ModernTheme::updateThemePropertiesSave(QSettings &settings, PropertyMap &map)
{
    // The saved theme loses its darkStyle key in the Main group. The map is left as it is.
    Q_UNUSED(map)
    settings.beginGroup(QStringLiteral("Main"));
    settings.remove(QStringLiteral("darkStyle"));
    settings.endGroup();
}

// ---- icons -------------------------------------------------------------------------------

QString ModernTheme::iconSource(const QString &name, bool useStyle) const
{
    // Accepted names are an optional "n/" prefix, then an optional "darkmode/" or "lightmode/"
    // folder, then a bare name of letters, digits, "_" or "-". "n/back.png" fails because of the
    // dot.
    static const QRegularExpression form(
        QStringLiteral("\\A(n/(?:darkmode/|lightmode/)?)?([A-Za-z0-9_-]+)\\z"));
    static const QStringList brandingNames = {
        "horizontal-logo", "menu-horizontal-logo", "background", "welcome",
        "threat-logo",     "threat-background",    "login",      "about"};
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch()) {
        logWarning(QStringLiteral("Can't parse resource"));
        return m_emptyImage;
    }
    const QString bare = match.captured(2);
    // Branding pictures come from the branding folder only outside embedded-only mode. Every other
    // name comes from the embedded resources.
    const bool branding = brandingNames.contains(bare) && !Env::usesEmbeddedResourcesOnly();
    const QString base =
        branding ? QUrl::fromLocalFile(brandingDirPath()).toString() : QStringLiteral("qrc:");
    // The styled path ignores any mode folder in the name. For example, "n/lightmode/about" in
    // dark mode, embedded-only, gives qrc:/resources/icons/n/darkmode/about.png.
    if (useStyle)
        return QString("%1/resources/icons/%2/%3/%4.png")
            .arg(base, m_iconPrefix.chopped(1),
                 darkMode() ? QStringLiteral("darkmode") : QStringLiteral("lightmode"), bare);
    // Without the style, the full name is kept: "n/lightmode/about" gives
    // qrc:/resources/icons/n/lightmode/about.png.
    return QString("%1/resources/icons/%2.png").arg(base, name);
}

QString ModernTheme::iconSourceMultiple(const QString &name, bool useStyle) const
{
    return iconSource(name, useStyle);
}

// ---- editor operations -------------------------------------------------------------------

void ModernTheme::rewriteColors(
    const QString &logText, const std::function<QString(const QString &, const QString &)> &rewrite)
{
    logInfo(logText);
    for (ThemeProperty &property : m_properties) {
        if (property.dataType() != ThemeProperty::Color)
            continue;
        const QString data = property.data().toString();
        // The callback receives the light half, then the dark half. Data holding a single colour
        // is passed whole as the dark half. Whatever the callback returns replaces the stored
        // value.
        property.setData(rewrite(extractColorFromData(data, 0), dataContainsMultipleColors(data)
                                                                    ? extractColorFromData(data, 1)
                                                                    : data));
    }
    // The notices come before themeDataChanged, so QML bindings have the new halves first.
    notifyChanges(true);
    // The editor's lists read the values again.
    emit themeDataChanged(true);
}

void ModernTheme::copyFromLightToDark()
{
    rewriteColors(QStringLiteral("Copy from 'Light' to 'Dark'"),
                  [](const QString &light, const QString &) {
                      // Both halves become the old light value: "white" and "#212423" become
                      // "white" and "white".
                      return packColorsToData(light, light, false);
                  });
}

void ModernTheme::copyFromDarkToLight()
{
    rewriteColors(
        QStringLiteral("Copy from 'Dark' to 'Light'"),
        [](const QString &, const QString &dark) { return packColorsToData(dark, dark, false); });
}

void ModernTheme::swapColors()
{
    rewriteColors(QStringLiteral("Swap colors"), [](const QString &light, const QString &dark) {
        // The halves trade places: "white" and "#212423" become "#212423" and "white".
        return packColorsToData(dark, light, false);
    });
}
