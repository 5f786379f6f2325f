/*
 * Keeps a look's named properties in a map keyed by id and moves them to and from an INI file.
 * readBrandingSettings first reads the switches in group "Main". It then has the subclass set its
 * built-in values through initializePropertiesMap, and lays over them the "Style" values that
 * acceptsValue approves. load checks the file's version before reading it and then emits the
 * change signals. save hands the map, after the subclass's rewrite, to writeThemeFile, which
 * replaces the target whole or not at all. The colour helpers pack one or two colours into a
 * single text, joined by colorSeparator.
 */
#include "interface/theme/Theme.h"

#include "base/Log.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {
const QString mainGroup = QStringLiteral("Main");
const QString styleGroup = QStringLiteral("Style");
// The format of the "dateTime" stamp that save and configIsReadOnly write into group "Main".
const QString timeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// acceptsValue refuses any stored text longer than this, whatever its type.
const int maxValueLength = 1024;
} // namespace

const QString Theme::colorSeparator = QStringLiteral("/");
const QString Theme::localFilePrefix = QStringLiteral("file:///");

Theme::Theme(const QString &configurationName, QObject *parent)
    : QObject(parent), m_configurationName(configurationName)
{
    setObjectName(QStringLiteral("Theme"));
}

QString Theme::iconSource(const QString &name) const
{
    // Passes the subclass's defaultUseStyle to the pure virtual two-argument overload.
    return iconSource(name, defaultUseStyle());
}

QString Theme::embeddedIconSource(const QString &name) const
{
    // The anchored pattern must match the whole name, so a name cannot add "/", "." or other path
    // parts. For example, "arrow-up" in light mode gives
    // "qrc:/resources/icons/n/lightmode/arrow-up.png".
    static const QRegularExpression form(QStringLiteral("\\A[A-Za-z0-9_-]+\\z"));
    if (!form.match(name).hasMatch()) {
        logWarning(QStringLiteral("Can't parse resource"));
        return QStringLiteral("qrc:/resources/icons/n/empty.png");
    }
    return QString("qrc:/resources/icons/n/%1/%2.png")
        .arg(darkPictures() ? QStringLiteral("darkmode") : QStringLiteral("lightmode"), name);
}

void Theme::apm(const ThemeProperty &property)
{
    m_properties.insert(property.id(), property);
}

void Theme::notifyChanges(bool all)
{
    // This signal goes out on every call, because any property change can alter the value it
    // reports. all = true adds the branding and dark-style signals.
    emit settingsPageShowLogsChanged();
    if (all) {
        emit brandingEnabledChanged(m_brandingEnabled);
        emit darkStyleChanged(m_darkStyle);
    }
}

QString Theme::generalBackgroundColor() const
{
    // Reads the Q_PROPERTY of that name through the meta-object. If the running class declares
    // none, the invalid result converts to an empty string.
    return property("generalBackgroundColor").toString();
}

bool Theme::settingsPageShowLogs() const
{
    return value(QStringLiteral("settingsPageShowLogs")).toBool();
}

void Theme::setDarkStyle(bool darkStyle)
{
    // Returning early keeps darkStyleChanged from firing when nothing changed.
    if (m_darkStyle == darkStyle)
        return;
    m_darkStyle = darkStyle;
    emit darkStyleChanged(darkStyle);
}

QVariant Theme::value(const QString &id) const
{
    const auto it = m_properties.constFind(id);
    return it == m_properties.constEnd() ? QVariant() : it->data();
}

// ---- theme file ------------------------------------------------------------------------

QString Theme::brandingDirPath() const
{
    // Only a file that readBrandingSettings read to the end sets m_brandingFilePath. Until then
    // the folder is "theme" beside the executable.
    if (!m_brandingFilePath.isEmpty())
        return QFileInfo(m_brandingFilePath).absolutePath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/theme");
}

QString Theme::brandingFileName() const
{
    // For example, the configuration name "desktop" gives "<branding folder>/desktop.ini".
    return brandingDirPath() + QString("/%1.ini").arg(m_configurationName);
}

bool Theme::usableFile(const QString &fileName) const
{
    const QFileInfo info(fileName);
    QString problem;
    // The checks run in order and the first one that fails is the reason logged. The size is
    // checked only for a readable regular file.
    if (!info.isFile())
        problem = QStringLiteral("is not a file");
    else if (!info.isReadable())
        problem = QStringLiteral("is not readable");
    else if (info.size() > maxFileSize)
        problem = QString("is larger than %1 bytes").arg(maxFileSize);
    if (problem.isEmpty())
        return true;
    logWarning(QString("Theme file '%1' %2, built-in values are used").arg(fileName, problem));
    return false;
}

void Theme::readBrandingSettings(const QString &fileName)
{
    const QFileInfo info(fileName);
    // exists() follows links, so a dangling link reports as missing while isSymLink is still true.
    if (!info.exists()) {
        if (info.isSymLink())
            logWarning(QString("Theme file '%1' is a dangling link, built-in values are used")
                           .arg(fileName));
        // Every early return still calls initializePropertiesMap, so the map always ends up
        // holding the built-in values.
        initializePropertiesMap();
        return;
    }
    if (!usableFile(fileName)) {
        initializePropertiesMap();
        return;
    }
    QSettings settings(fileName, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        logWarning(
            QString("Theme file '%1' cannot be read, built-in values are used").arg(fileName));
        initializePropertiesMap();
        return;
    }
    settings.beginGroup(mainGroup);
    // No keys under "Main" covers both a missing group and an empty one.
    if (settings.childKeys().isEmpty()) {
        settings.endGroup();
        logWarning(QString("Theme file '%1' has no group \"Main\", built-in values are used")
                       .arg(fileName));
        initializePropertiesMap();
        return;
    }
    // The version is read but not used here. load compares it before calling this method.
    const QString version =
        settings.value(QStringLiteral("version"), QStringLiteral("0")).toString();
    Q_UNUSED(version)
    m_brandingEnabled =
        settings.value(QStringLiteral("brandingEnabled"), m_brandingEnabled).toBool();
    if (!m_brandingEnabled) {
        settings.endGroup();
        logWarning(QStringLiteral("Branding style is not enabled!"));
        initializePropertiesMap();
        return;
    }
    // darkStyle defaults to true when the key is missing. It goes through setDarkStyle so that
    // listeners hear of the change.
    setDarkStyle(settings.value(QStringLiteral("darkStyle"), true).toBool());
    m_supportsDual =
        settings.value(QStringLiteral("supportsDualThemeConfiguration"), m_supportsDual).toBool();
    settings.endGroup();
    // The built-in values depend on the switches just read, so this call must come after them. It
    // must also come before the "Style" pass, so that file values override the built-ins.
    initializePropertiesMap();

    settings.beginGroup(styleGroup);
    QStringList refused;
    // Only ids the look defines are looked up. Keys in the file that the map lacks are ignored.
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it) {
        const QVariant stored = settings.value(it.key());
        if (!stored.isValid())
            continue; // not in the file: the built-in value stays
        // A value that QSettings returns as a list (an unquoted comma in the INI) becomes empty
        // text. Of the four types, only Image accepts empty text.
        const QString text = stored.type() == QVariant::String ? stored.toString() : QString();
        if (acceptsValue(it->dataType(), text))
            it->setData(text);
        else
            refused.append(it.key());
    }
    settings.endGroup();
    if (!refused.isEmpty())
        logWarning(QString("Theme file '%1': values not valid, built-in values kept: %2")
                       .arg(fileName, refused.join(QStringLiteral(", "))));
    // The path is recorded only here, so brandingDirPath and relative resource paths switch to
    // this file's folder only after a full read.
    m_brandingFilePath = info.absoluteFilePath();
}

bool Theme::acceptsValue(ThemeProperty::DataType type, const QString &text)
{
    if (text.size() > maxValueLength)
        return false;
    switch (type) {
    case ThemeProperty::Color: {
        // "#ff0000/auto" splits into two accepted parts. "red/blue/green" gives three parts and is
        // refused. A single colour is one part.
        const QStringList parts = text.split(colorSeparator);
        if (parts.size() > 2)
            return false;
        return std::all_of(parts.begin(), parts.end(), [](const QString &part) {
            return part == QLatin1String("auto") || QColor::isValidColor(part);
        });
    }
    case ThemeProperty::Float: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        // Values outside 0 to 10000 are refused, e.g. "1e5" or "-1", and so is any non-finite
        // result of the parse.
        return ok && std::isfinite(number) && number >= 0 && number <= 10000;
    }
    case ThemeProperty::Bool: {
        const QString lower = text.toLower();
        // The match ignores case, so "TRUE" passes and "yes" does not.
        return lower == QLatin1String("true") || lower == QLatin1String("false") ||
               lower == QLatin1String("1") || lower == QLatin1String("0");
    }
    case ThemeProperty::Image:
        // An image path is any text free of control characters (below 0x20, or DEL).
        return std::none_of(text.begin(), text.end(),
                            [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    }
    // A type that the switch does not handle is refused.
    return false;
}

bool Theme::load(const QUrl &url)
{
    // toLocalFile gives an empty path for a URL that is not a local file.
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        logWarning(QString("File '%1' does not exist!").arg(path));
        return false;
    }
    if (!usableFile(path))
        return false;
    const QSettings settings(path, QSettings::IniFormat);
    // A missing key reads as 0. The file is rejected before any state changes if its version
    // differs.
    const int version = settings.value(mainGroup + QStringLiteral("/version")).toInt();
    if (version != currentVersion()) {
        logWarning(QString("Current version does not match file version (%1)").arg(version));
        return false;
    }
    // load still returns true when readBrandingSettings falls back to built-in values after this
    // point, for example when the file has brandingEnabled false.
    readBrandingSettings(path);
    notifyChanges(true);
    emit themeDataChanged(true);
    return true;
}

bool Theme::save()
{
    return save(QUrl());
}

bool Theme::save(const QUrl &url)
{
    // An empty URL means the branding file. A non-local URL gives an empty path and fails.
    const QString path = url.isEmpty() ? brandingFileName() : url.toLocalFile();
    logInfo(QString("Save '%1'").arg(path));
    if (path.isEmpty())
        return false;
    const QString error = writeThemeFile(path);
    if (!error.isEmpty()) {
        logWarning(QString("Cannot write '%1': %2").arg(path, error));
        return false;
    }
    return true;
}

// The new file is written in full beside the old one under a name of its own, read back,
// and only when it is complete does it replace the old one, in one rename. When anything
// fails (a full disk, a size limit, an unwritable folder) the old file stays as it was.
QString Theme::writeThemeFile(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    // Any missing folders on the way to the target are created first.
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        return QStringLiteral("the folder cannot be created");
    // Each call gives a hidden name in the target's own folder, e.g. ".desktop.ini.<32 hex
    // digits>". The later rename therefore stays within that folder.
    auto scratchName = [&folder, &target] {
        return folder.filePath(QStringLiteral(".%1.%2").arg(
            target.fileName(), QUuid::createUuid().toString(QUuid::Id128)));
    };
    const QString written = scratchName();
    const QString checked = scratchName();
    // Runs on every return. After a successful rename, "checked" no longer exists and its removal
    // simply does nothing.
    const auto removeScratch = qScopeGuard([&written, &checked] {
        QFile::remove(written);
        QFile::remove(checked);
    });

    QHash<QString, QString> expected;
    {
        QSettings settings(written, QSettings::IniFormat);
        settings.beginGroup(mainGroup);
        settings.setValue(QStringLiteral("dateTime"),
                          QDateTime::currentDateTime().toString(timeFormat));
        settings.setValue(QStringLiteral("version"), currentVersion());
        // Written as true, so that readBrandingSettings does not stop at the brandingEnabled check
        // when it reads the saved file.
        settings.setValue(QStringLiteral("brandingEnabled"), true);
        settings.setValue(QStringLiteral("darkStyle"), m_darkStyle);
        settings.endGroup();
        // The subclass's rewrite works on a copy, so the live properties stay as they are.
        PropertyMap copy = m_properties;
        updateThemePropertiesSave(settings, copy);
        settings.beginGroup(styleGroup);
        for (const ThemeProperty &property : qAsConst(copy))
            settings.setValue(property.id(), property.data().toString());
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return QStringLiteral("the file cannot be written");
        // The expected keys come from this settings object itself, so they include anything
        // updateThemePropertiesSave wrote.
        for (const QString &key : settings.allKeys())
            expected.insert(key, settings.value(key).toString());
    }

    // Read back under a name no settings object has used: what is compared is what reached
    // the disk (a write cut short by a full disk is not always reported).
    if (!QFile::rename(written, checked))
        return QStringLiteral("the file cannot be written");
    {
        QSettings check(checked, QSettings::IniFormat);
        QHash<QString, QString> found;
        for (const QString &key : check.allKeys())
            found.insert(key, check.value(key).toString());
        // An unreadable copy, or any key or value that differs or is missing, counts as
        // incomplete.
        if (check.status() != QSettings::NoError || found != expected)
            return QStringLiteral("the file written is not complete");
    }
    if (target.exists())
        QFile::setPermissions(checked, QFile::permissions(path));
    if (std::rename(QFile::encodeName(checked).constData(), QFile::encodeName(path).constData()) !=
        0)
        return qt_error_string(errno);
    return QString();
}

bool Theme::configIsReadOnly()
{
    const QString fileName = brandingFileName();
    // The probe writes the file; what it creates (the file, missing folders) it removes, so
    // that a missing theme file stays missing and the defaults apply on the next start.
    QString createdFolder;
    // Climbs from the file's folder while the folder is missing; a root is its own parent, so the
    // climb ends there. For /a/b/c/x.ini with only /a present, createdFolder ends as /a/b.
    for (QString folder = QFileInfo(fileName).absolutePath();
         !QFileInfo::exists(folder) && folder != QFileInfo(folder).absolutePath();
         folder = QFileInfo(folder).absolutePath())
        createdFolder = folder;
    const bool fileExisted = QFileInfo::exists(fileName);
    bool readOnly = false;
    {
        QSettings settings(fileName, QSettings::IniFormat);
        settings.beginGroup(mainGroup);
        settings.setValue(QStringLiteral("dateTime"),
                          QDateTime::currentDateTime().toString(timeFormat));
        settings.endGroup();
        settings.sync();
        // Any error the sync left in the status counts as read-only.
        readOnly = settings.status() != QSettings::NoError;
    }
    // The file is removed only if the probe created it.
    if (!fileExisted && QFileInfo(fileName).isFile())
        QFile::remove(fileName);
    if (!createdFolder.isEmpty()) {
        // Only empty folders go, from the deepest up to the first one the probe created.
        QString folder = QFileInfo(fileName).absolutePath();
        // rmdir fails on a folder that is not empty, which also ends the loop. Continuing the
        // example: /a/b/c, then /a/b.
        while (QDir().rmdir(folder) && folder != createdFolder)
            folder = QFileInfo(folder).absolutePath();
    }
    return readOnly;
}

// ---- property lists ----------------------------------------------------------------------

QList<ThemeProperty> Theme::themeProperties() const
{
    return ThemeProperty::sort(m_properties.values());
}

QList<ThemeProperty> Theme::themeSectionProperties() const
{
    // Each section name found on any property counts once. The names are sorted alphabetically,
    // and each one fills all three text arguments of a Color ThemeProperty with -1.
    QSet<QString> texts;
    for (const ThemeProperty &property : m_properties) {
        for (const QString &text : property.sections())
            texts.insert(text);
    }
    QStringList sorted(texts.begin(), texts.end());
    std::sort(sorted.begin(), sorted.end());
    QList<ThemeProperty> result;
    for (const QString &text : qAsConst(sorted))
        result.append(ThemeProperty(text, text, text, -1, ThemeProperty::Color));
    return result;
}

void Theme::themePropertyChanged(const ThemeProperty &property)
{
    m_properties.insert(property.id(), property);
    // Changing this one id also updates the dark-style flag and its signal.
    if (property.id() == QLatin1String("appPropertyDarkStyle"))
        setDarkStyle(property.data().toBool());
    // In this class, false emits only settingsPageShowLogsChanged.
    notifyChanges(false);
}

QString Theme::updateResourceProperty(const QString &value) const
{
    if (value.isEmpty() || value.startsWith(QLatin1String("qrc:")) ||
        value.startsWith(localFilePrefix))
        return value;
    if (QDir::isRelativePath(value))
        return QUrl::fromLocalFile(QDir(brandingDirPath()).absoluteFilePath(value)).toString();
    return value;
}

// ---- colours -----------------------------------------------------------------------------

QString Theme::colorOpacity(const QString &color, double opacity)
{
    QColor result(color);
    // opacity is a fraction from 0 to 1. For example, "#ff0000" with opacity 1 gives "#ffff0000".
    result.setAlphaF(opacity);
    return result.name(QColor::HexArgb);
}

QString Theme::packColorsToData(const QString &color1, const QString &color2, bool useFirstOnly)
{
    // "#fff", "#000" and false give "#fff/#000". With true, only "#fff".
    return useFirstOnly ? color1 : color1 + colorSeparator + color2;
}

bool Theme::dataContainsMultipleColors(const QString &data)
{
    return data.contains(colorSeparator);
}

QString Theme::extractColorFromData(const QString &data, int index)
{
    if (!dataContainsMultipleColors(data))
        return data;
    // A single colour is returned for every index. An index beyond the parts gives an empty
    // string.
    return data.split(colorSeparator).value(index);
}

QString Theme::replaceColorInData(const QString &data, const QString &color, int index)
{
    // Replacing index 1 of a single colour reaches the split below, finds one part, logs and
    // returns empty. "#fff/#000" with "#f00" at index 1 gives "#fff/#f00".
    if (!dataContainsMultipleColors(data) && index == 0)
        return color;
    const QStringList parts = data.split(colorSeparator);
    if (parts.size() != 2) {
        Log::critical("Theme") << "Can't split color data!";
        return QString();
    }
    if (index == 0)
        return color + colorSeparator + parts.at(1);
    if (index == 1)
        return parts.at(0) + colorSeparator + color;
    Log::critical("Theme") << "ERROR: split color data!";
    return QString();
}

// ---- logging -----------------------------------------------------------------------------

void Theme::logInfo(const QString &text) const
{
    // All three log methods tag their messages with this object.
    Log::info(this) << text;
}

void Theme::logWarning(const QString &text) const
{
    Log::warning(this) << text;
}

void Theme::logCritical(const QString &text) const
{
    Log::critical(this) << text;
}
