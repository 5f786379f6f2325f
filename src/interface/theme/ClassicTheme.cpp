/*
 * Builds the classic look from its table. Each row's built-in value is picked as light or dark
 * from the dark style when the map is filled. After the base notices, only published rows send
 * change signals. Saving copies pictures chosen from local files next to the theme file.
 */
#include "interface/theme/ClassicTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

ClassicTheme::ClassicTheme(QObject *parent) : Theme(QStringLiteral("classic"), parent)
{
    setObjectName(QStringLiteral("ClassicTheme"));
    readBrandingSettings(brandingFileName());
}

QString ClassicTheme::iconSource(const QString &name, bool useStyle) const
{
    // With the style, the name gets a white suffix in dark style and a black one otherwise:
    // "close" in dark style becomes qrc:/resources/icons/close_white.png.
    if (useStyle)
        return QString("qrc:/resources/icons/%1_%2.png")
            .arg(name, m_darkStyle ? QStringLiteral("white") : QStringLiteral("black"));
    return QString("qrc:/resources/icons/%1.png").arg(name);
}

void ClassicTheme::initializePropertiesMap()
{
// Published and hidden rows both get a value here. Each value is fixed from m_darkStyle as it
// stands at this call.
#define VARNEL_CLASSIC_DEFAULT(type, id, toolTip, section, dataType, light, dark)                  \
    apm(ThemeProperty(QStringLiteral(#id), m_darkStyle ? QVariant(dark) : QVariant(light),         \
                      QStringLiteral(toolTip), section, ThemeProperty::dataType));
    VARNEL_CLASSIC_THEME_TABLE(VARNEL_CLASSIC_DEFAULT, VARNEL_CLASSIC_DEFAULT)
#undef VARNEL_CLASSIC_DEFAULT
}

void ClassicTheme::notifyChanges(bool all)
{
    Theme::notifyChanges(all);
// Hidden rows have no change signal, so only published rows emit here.
#define VARNEL_CLASSIC_NOTIFY(type, id, ...) emit id##Changed();
    VARNEL_CLASSIC_THEME_TABLE(VARNEL_CLASSIC_NOTIFY, VARNEL_CLASSIC_SKIP)
#undef VARNEL_CLASSIC_NOTIFY
}

void ClassicTheme::updateThemePropertiesSave(QSettings &settings, PropertyMap &map)
{
    // A picture chosen from a local file is copied beside the saved theme file, into its
    // "resources" folder, where the saved relative path finds it.
    const QDir themeFolder = QFileInfo(settings.fileName()).absoluteDir();
    const QList<QPair<QString, QString>> images = {
        {QStringLiteral("generalLogoFileName"), QStringLiteral("resources/logo.png")},
        {QStringLiteral("generalBackgroundImage"), QStringLiteral("resources/background.png")}};
    for (const auto &image : images) {
        auto it = map.find(image.first);
        if (it == map.end() || !it->data().toString().startsWith(localFilePrefix))
            continue;
        const QString source = QUrl(it->data().toString()).toLocalFile();
        const QString target = themeFolder.filePath(image.second);
        // The saved value becomes the relative path even when the copy below is skipped or fails.
        it->setData(image.second);
        const QFileInfo sourceInfo(source);
        // A picture that already sits at its target needs no copy. Canonical paths resolve links
        // and relative parts before the comparison.
        if (sourceInfo.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
            continue;
        if (!sourceInfo.isFile()) {
            logWarning(QString("The picture '%1' is missing: not copied").arg(source));
            continue;
        }
        // QFile::copy does not overwrite an existing file, so an old picture is removed first.
        // mkpath creates the resources folder if it is missing.
        if (!themeFolder.mkpath(QFileInfo(image.second).path()) ||
            (QFileInfo::exists(target) && !QFile::remove(target)) || !QFile::copy(source, target))
            logWarning(QString("Cannot copy the picture '%1' to '%2'").arg(source, target));
    }
}
