// The common engine of the two looks' themes: the named properties, the INI theme file
// (read, save, read-only check, branding folder), colour helpers and change notices.
#pragma once

#include "interface/theme/ThemeProperty.h"

#include <QMap>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>

class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool brandingEnabled READ brandingEnabled NOTIFY brandingEnabledChanged)
    Q_PROPERTY(bool darkStyle READ darkStyle NOTIFY darkStyleChanged)
    Q_PROPERTY(int scrollBarWidth READ scrollBarWidth CONSTANT)
    Q_PROPERTY(
        bool settingsPageShowLogs READ settingsPageShowLogs NOTIFY settingsPageShowLogsChanged)
    Q_PROPERTY(double opacityDisabledState READ opacityDisabledState CONSTANT)
    Q_PROPERTY(int columnSpacing READ columnSpacing CONSTANT)
    Q_PROPERTY(int pageSpacing READ pageSpacing CONSTANT)
    Q_PROPERTY(int widgetHeight READ widgetHeight CONSTANT)
    Q_PROPERTY(int widgetWidth READ widgetWidth CONSTANT)
    // The type scale (pixel sizes) and the spacing steps both looks lay out with.
    Q_PROPERTY(int fontSizeTiny READ fontSizeTiny CONSTANT)
    Q_PROPERTY(int fontSizeCaption READ fontSizeCaption CONSTANT)
    Q_PROPERTY(int fontSizeSmall READ fontSizeSmall CONSTANT)
    Q_PROPERTY(int fontSizeNote READ fontSizeNote CONSTANT)
    Q_PROPERTY(int fontSizeBody READ fontSizeBody CONSTANT)
    Q_PROPERTY(int fontSizeBodyLarge READ fontSizeBodyLarge CONSTANT)
    Q_PROPERTY(int fontSizeSubtitle READ fontSizeSubtitle CONSTANT)
    Q_PROPERTY(int fontSizeHeading READ fontSizeHeading CONSTANT)
    Q_PROPERTY(int fontSizeTitle READ fontSizeTitle CONSTANT)
    Q_PROPERTY(int fontSizeLargeTitle READ fontSizeLargeTitle CONSTANT)
    Q_PROPERTY(int fontSizeDisplay READ fontSizeDisplay CONSTANT)
    Q_PROPERTY(int fontSizeHero READ fontSizeHero CONSTANT)
    Q_PROPERTY(int spacingTiny READ spacingTiny CONSTANT)
    Q_PROPERTY(int spacingXSmall READ spacingXSmall CONSTANT)
    Q_PROPERTY(int spacingSmall READ spacingSmall CONSTANT)
    Q_PROPERTY(int spacingMedium READ spacingMedium CONSTANT)
    Q_PROPERTY(int spacingLarge READ spacingLarge CONSTANT)
    Q_PROPERTY(int spacingXLarge READ spacingXLarge CONSTANT)

public:
    using PropertyMap = QMap<QString, ThemeProperty>;

    static const QString colorSeparator;  // "/"
    static const QString localFilePrefix; // "file:///"
    // Theme files larger than this are not read.
    static constexpr qint64 maxFileSize = 1024 * 1024;

    explicit Theme(const QString &configurationName, QObject *parent = nullptr);

    Q_INVOKABLE virtual QString iconSource(const QString &name, bool useStyle) const = 0;
    Q_INVOKABLE QString iconSource(const QString &name) const;
    // The built-in picture "n/darkmode/NAME" or "n/lightmode/NAME" that matches the dark
    // mode, never a branding file.
    Q_INVOKABLE QString embeddedIconSource(const QString &name) const;
    virtual double opacityDisabledState() const = 0;
    virtual int columnSpacing() const = 0;
    virtual int currentVersion() const = 0;
    virtual int pageSpacing() const = 0;
    virtual int widgetHeight() const = 0;
    virtual int widgetWidth() const = 0;
    // Adds the property to the map, replacing one with the same id.
    virtual void apm(const ThemeProperty &property);
    // Sets the built-in values that depend on the file's switches.
    virtual void initializePropertiesMap() = 0;
    // Emits the change signal of every published property.
    virtual void notifyChanges(bool all);
    // Lets the look rewrite the values (or the file's keys) before a save.
    virtual void updateThemePropertiesSave(QSettings &settings, PropertyMap &map) = 0;

    // The background colour of the active look (read through its published property).
    QString generalBackgroundColor() const;

    bool brandingEnabled() const { return m_brandingEnabled; }
    bool darkStyle() const { return m_darkStyle; }
    Q_INVOKABLE bool supportsDualThemeConfiguration() const { return m_supportsDual; }
    int scrollBarWidth() const { return 4; }

    // Type scale, smallest first: fine print, captions, notes, body text, headings,
    // titles and the large figures of a page.
    int fontSizeTiny() const { return 10; }
    int fontSizeCaption() const { return 11; }
    int fontSizeSmall() const { return 12; }
    int fontSizeNote() const { return 13; }
    int fontSizeBody() const { return 14; }
    int fontSizeBodyLarge() const { return 15; }
    int fontSizeSubtitle() const { return 16; }
    int fontSizeHeading() const { return 18; }
    int fontSizeTitle() const { return 20; }
    int fontSizeLargeTitle() const { return 24; }
    int fontSizeDisplay() const { return 30; }
    int fontSizeHero() const { return 34; }
    // Spacing steps between neighbouring items.
    int spacingTiny() const { return 2; }
    int spacingXSmall() const { return 4; }
    int spacingSmall() const { return 8; }
    int spacingMedium() const { return 12; }
    int spacingLarge() const { return 16; }
    int spacingXLarge() const { return 24; }
    bool settingsPageShowLogs() const;
    QString configurationName() const { return m_configurationName; }

    Q_INVOKABLE bool load(const QUrl &url);
    Q_INVOKABLE bool save(const QUrl &url);
    Q_INVOKABLE bool save();
    Q_INVOKABLE bool configIsReadOnly();
    void readBrandingSettings(const QString &fileName);

    // The data of a property; invalid for an id the look does not define.
    QVariant value(const QString &id) const;
    ThemeProperty themeProperty(const QString &id) const { return m_properties.value(id); }
    QList<ThemeProperty> themeProperties() const;
    QList<ThemeProperty> themeSectionProperties() const;

    Q_INVOKABLE QString updateResourceProperty(const QString &value) const;
    Q_INVOKABLE QString brandingFileName() const;
    QString brandingDirPath() const;

    Q_INVOKABLE static QString colorOpacity(const QString &color, double opacity);
    Q_INVOKABLE static QString packColorsToData(const QString &color1, const QString &color2,
                                                bool useFirstOnly);
    Q_INVOKABLE static bool dataContainsMultipleColors(const QString &data);
    Q_INVOKABLE static QString extractColorFromData(const QString &data, int index);
    Q_INVOKABLE static QString replaceColorInData(const QString &data, const QString &color,
                                                  int index);
    // Whether a text read from a theme file is a sound value of the type.
    static bool acceptsValue(ThemeProperty::DataType type, const QString &text);

public slots:
    void themePropertyChanged(const ThemeProperty &property);

signals:
    void brandingEnabledChanged(bool enabled);
    void darkStyleChanged(bool darkStyle);
    void settingsPageShowLogsChanged();
    void themeDataChanged(bool loaded);

protected:
    // The one-argument iconSource uses this.
    virtual bool defaultUseStyle() const { return false; }
    // Whether the pictures for a dark background apply.
    virtual bool darkPictures() const { return m_darkStyle; }
    void setDarkStyle(bool darkStyle);
    template <typename T> T themeValue(const char *id) const;
    void logInfo(const QString &text) const;
    void logWarning(const QString &text) const;
    void logCritical(const QString &text) const;

    PropertyMap m_properties;
    QString m_iconPrefix;
    QString m_emptyImage;
    bool m_brandingEnabled = true;
    bool m_darkStyle = false;
    bool m_supportsDual = true;

private:
    // Whether the file may be read at all; logs why not.
    bool usableFile(const QString &fileName) const;
    // Writes the theme file at `path` whole or not at all; the reason of a failure, or empty.
    QString writeThemeFile(const QString &path);

    const QString m_configurationName;
    QString m_brandingFilePath;
};

template <> inline QString Theme::themeValue<QString>(const char *id) const
{
    return value(QLatin1String(id)).toString();
}
template <> inline bool Theme::themeValue<bool>(const char *id) const
{
    return value(QLatin1String(id)).toBool();
}
template <> inline uint Theme::themeValue<uint>(const char *id) const
{
    return value(QLatin1String(id)).toUInt();
}
