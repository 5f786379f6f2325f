// The theme engine and the two looks: theme files (good, foreign, hostile), saving, the
// read-only check, colour helpers, the published property tables and icon paths.
#include "LogCapture.h"
#include "interface/theme/ClassicTheme.h"
#include "interface/theme/ModernTheme.h"
#include "settings/GeneralSettings.h"
#include "settings/ModernUiSettings.h"

#include <QColor>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {
void writeFile(const QString &path, const QByteArray &content)
{
    // Opens with truncation, so content left at the path by an earlier step is replaced whole.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The published names of a look: every property declared by the look's own class.
QStringList ownProperties(const QObject &object)
{
    QStringList names;
    const QMetaObject *meta = object.metaObject();
    // Starting at propertyOffset skips every property inherited from base classes, leaving those
    // the look's own class declares.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    return names;
}
} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void themeFile_data();
    void themeFile();
    void loadRefusals();
    void saveAndLoadAgain();
    void saveCopiesPictures();
    void saveToUnwritablePath();
    void readOnlyDetection();
    void readOnlyProbeLeavesNoFile();
    void colorData_data();
    void colorData();
    void colorHelpers();
    void resourcePaths_data();
    void resourcePaths();
    void propertyRecord();
    void classicTable();
    void modernTable();
    void modernRoles_data();
    void modernRoles();
    void rolesFromThemeFile();
    void sharedRoles();
    void modernIcons_data();
    void modernIcons();
    void copyAndSwap();
    void editsReachTheLook();

private:
    // One temporary folder serves every test function of this object and is removed with it. Tests
    // keep apart by file name.
    QTemporaryDir m_dir;
};

void TestTheme::init()
{
    // Runs before every test function and data row. Several tests turn dark mode on through the
    // shared settings instance, and without this reset the next test would read the dark halves.
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(false);
}

void TestTheme::themeFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: see "special"
    QTest::addColumn<QString>("special");    // "directory", "dangling link", "huge file"
    QTest::addColumn<QString>("background"); // generalBackgroundColor afterwards
    QTest::addColumn<QString>("tabFont");    // generalTabFontColor afterwards
    QTest::addColumn<QString>("logText");    // a log line holding this text

    // A minimal classic file: version 1, branding on and light style, to which rows append their
    // Style group.
    const QByteArray light = "[Main]\nversion=1\nbrandingEnabled=true\ndarkStyle=false\n";
    QTest::newRow("value from the file") << light + "[Style]\ngeneralBackgroundColor=#123456\n"
                                         << ""
                                         << "#123456"
                                         << "black"
                                         << "";
    // With branding off, the Style value is not applied and the built-in light background stays.
    QTest::newRow("branding off gives built-in values")
        << QByteArray("[Main]\nbrandingEnabled=false\n[Style]\ngeneralBackgroundColor=#123456\n")
        << ""
        << "#f6f7f9"
        << "black"
        << "Branding style is not enabled!";
    // A file that does not set darkStyle is read in dark style: background #102847 and a white tab
    // font, instead of #f6f7f9 and black.
    QTest::newRow("dark style when the file does not say")
        << QByteArray("[Main]\nversion=1\n[Style]\n") << ""
        << "#102847"
        << "white"
        << "";
    // The unknown key changes nothing, while the known tab font key is applied.
    QTest::newRow("unknown key ignored, missing key kept")
        << light + "[Style]\nnoSuchProperty=#123456\ngeneralTabFontColor=#654321\n"
        << ""
        << "#f6f7f9"
        << "#654321"
        << "";
    // A value that is not a colour is dropped, the built-in one is kept, and the log line names
    // the property.
    QTest::newRow("not a colour")
        << light + "[Style]\ngeneralBackgroundColor=url(javascript:x)\n"
        << ""
        << "#f6f7f9"
        << "black"
        << "values not valid, built-in values kept: generalBackgroundColor";
    // A hundred thousand hex digits after # make no colour either.
    QTest::newRow("huge value") << light + "[Style]\ngeneralBackgroundColor=#" +
                                       QByteArray(100000, 'a') + "\n"
                                << ""
                                << "#f6f7f9"
                                << "black"
                                << "values not valid";
    // Escaped, non-ASCII and backslashed keys match no property, so nothing changes and no log
    // text is required.
    QTest::newRow("keys with odd characters")
        << light + "[Style]\n%00%ff=red\ngeneral%2FBackgroundColor=red\n\xff\xfe=\x01\n"
                   "generalBackgroundColor\\x=red\n"
        << ""
        << "#f6f7f9"
        << "black"
        << "";
    // The explicit length of 16 keeps the bytes after the leading zero byte. The file has no Main
    // group, and the log says so.
    QTest::newRow("binary junk") << QByteArray("\x00\x01\x02[Main\xff\n=\n\x7f[[[", 16) << ""
                                 << "#f6f7f9"
                                 << "black"
                                 << "has no group \"Main\"";
    // These three rows carry no content: themeFile builds the folder, link or oversized file from
    // the special column.
    QTest::newRow("a directory") << QByteArray() << "directory"
                                 << "#f6f7f9"
                                 << "black"
                                 << "is not a file, built-in values are used";
    QTest::newRow("a dangling link") << QByteArray() << "dangling link"
                                     << "#f6f7f9"
                                     << "black"
                                     << "is a dangling link, built-in values are used";
    QTest::newRow("a huge file") << QByteArray() << "huge file"
                                 << "#f6f7f9"
                                 << "black"
                                 << "is larger than 1048576 bytes";
}

void TestTheme::themeFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, special);
    QFETCH(QString, background);
    QFETCH(QString, tabFont);
    QFETCH(QString, logText);

    // The data tag goes into the file name, so every row gets its own path in the shared folder.
    const QString path = m_dir.filePath(QString("file-%1.ini").arg(QTest::currentDataTag()));
    if (special == "directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (special == "dangling link") {
        // The link's target is never created, so the link dangles.
        QVERIFY(QFile::link(m_dir.filePath("nowhere.ini"), path));
    } else if (special == "huge file") {
        // A valid file padded with maxFileSize further bytes exceeds the limit whatever the
        // header's length. So its #123456 must not be applied.
        writeFile(path, "[Main]\nbrandingEnabled=true\n[Style]\ngeneralBackgroundColor=#123456\n" +
                            QByteArray(Theme::maxFileSize, ';'));
    } else {
        writeFile(path, content);
    }
    ClassicTheme theme;
    // Capture starts before reading so every message of readBrandingSettings can be searched. A
    // failure prints all captured lines.
    LogCapture log;
    theme.readBrandingSettings(path);
    QCOMPARE(theme.generalBackgroundColor(), background);
    QCOMPARE(theme.generalTabFontColor(), tabFont);
    if (!logText.isEmpty())
        QVERIFY2(log.containsText(logText), qPrintable(log.all().join('\n')));
    // Whatever the file held, every value is one of the sound forms.
    for (const ThemeProperty &property : theme.themeProperties())
        QVERIFY(Theme::acceptsValue(property.dataType(), property.data().toString()));
}

void TestTheme::loadRefusals()
{
    ClassicTheme theme;
    const QString before = theme.generalBackgroundColor();
    const QString foreign = m_dir.filePath("foreign.ini");
    // Version 2 is refused by the classic look, which reads version 1 files; the modern look
    // accepts version 2 in rolesFromThemeFile.
    writeFile(foreign, "[Main]\nversion=2\n[Style]\ngeneralBackgroundColor=#123456\n");
    LogCapture log;
    QVERIFY(!theme.load(QUrl::fromLocalFile(foreign)));
    QVERIFY(log.contains("ClassicTheme: Current version does not match file version (2)"));
    // A missing path is refused too. Neither refusal alters the values already held.
    QVERIFY(!theme.load(QUrl::fromLocalFile(m_dir.filePath("missing.ini"))));
    QVERIFY(log.containsText("does not exist!"));
    QCOMPARE(theme.generalBackgroundColor(), before);
}

void TestTheme::saveAndLoadAgain()
{
    ClassicTheme theme;
    // themeProperty returns a copy. An edit reaches the theme only once the copy is handed back
    // through themePropertyChanged.
    ThemeProperty color = theme.themeProperty("generalBackgroundColor");
    color.setData("#0a0b0c");
    theme.themePropertyChanged(color);
    ThemeProperty logo = theme.themeProperty("generalLogoFileName");
    // This picture does not exist, yet the saved file still names it relative to the resources
    // folder.
    logo.setData("file:///home/user/logo.png");
    theme.themePropertyChanged(logo);
    const QString path = m_dir.filePath("saved/classic.ini");
    QVERIFY(QDir().mkpath(m_dir.filePath("saved")));
    writeFile(path, "old content");
    QVERIFY(theme.save(QUrl::fromLocalFile(path)));

    QSettings saved(path, QSettings::IniFormat);
    QCOMPARE(saved.value("Main/version").toInt(), 1);
    QCOMPARE(saved.value("Main/brandingEnabled").toBool(), true);
    QVERIFY(saved.contains("Main/darkStyle"));
    // The absolute logo URL is stored as resources/logo.png, relative to the theme file's folder.
    QCOMPARE(saved.value("Style/generalLogoFileName").toString(), QString("resources/logo.png"));

    ClassicTheme again;
    QSignalSpy loaded(&again, &Theme::themeDataChanged);
    QVERIFY(again.load(QUrl::fromLocalFile(path)));
    // A load emits themeDataChanged once, not once per property.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(again.generalBackgroundColor(), QString("#0a0b0c"));
    QCOMPARE(again.brandingFileName(), path);
    // A relative image path is taken from the theme file's folder.
    QCOMPARE(again.updateResourceProperty(again.generalLogoFileName()),
             QUrl::fromLocalFile(m_dir.filePath("saved/resources/logo.png")).toString());

    // The modern look keeps no dark style key: the UI settings hold the dark mode.
    ModernTheme modern;
    const QString modernPath = m_dir.filePath("saved/modern.ini");
    QVERIFY(modern.save(QUrl::fromLocalFile(modernPath)));
    QSettings modernSaved(modernPath, QSettings::IniFormat);
    QVERIFY(!modernSaved.contains("Main/darkStyle"));
    // Colours are stored with both halves joined. After loading, accentColor() returns the light
    // half because init left dark mode off.
    QCOMPARE(modernSaved.value("Style/accentColor").toString(), QString("#2d7cbb/#2d7cbb"));
    ModernTheme modernAgain;
    QVERIFY(modernAgain.load(QUrl::fromLocalFile(modernPath)));
    QCOMPARE(modernAgain.accentColor(), QString("#2d7cbb"));
}

void TestTheme::saveCopiesPictures()
{
    const QString pictures = m_dir.filePath("chosen pictures");
    QVERIFY(QDir().mkpath(pictures));
    // The name with a space differs from logo.png, so the copy is renamed.
    writeFile(pictures + "/my logo.png", "logo bytes");
    writeFile(pictures + "/back.png", "background bytes");
    writeFile(pictures + "/other.png", "other bytes");
    ClassicTheme theme;
    auto choose = [&theme](const char *id, const QString &file) {
        ThemeProperty property = theme.themeProperty(id);
        property.setData(QUrl::fromLocalFile(file).toString());
        theme.themePropertyChanged(property);
    };
    auto content = [](const QString &file) {
        QFile in(file);
        // A missing file reads as empty, so a copy that was not made shows up as a mismatch.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    choose("generalLogoFileName", pictures + "/my logo.png");
    choose("generalBackgroundImage", pictures + "/back.png");
    const QString path = m_dir.filePath("copied/classic.ini");
    // The copied folder does not exist yet. Save creates it and a resources folder beside the file
    // holding logo.png and background.png.
    QVERIFY(theme.save(QUrl::fromLocalFile(path)));
    QCOMPARE(content(m_dir.filePath("copied/resources/logo.png")), QByteArray("logo bytes"));
    QCOMPARE(content(m_dir.filePath("copied/resources/background.png")),
             QByteArray("background bytes"));

    // Reopened, the pictures are found beside the file; a new choice replaces the copy, and
    // a picture chosen from the resources folder itself stays.
    ClassicTheme again;
    QVERIFY(again.load(QUrl::fromLocalFile(path)));
    // updateResourceProperty turns the stored relative name into a URL under the file's folder,
    // which leads to the copied bytes.
    QCOMPARE(content(QUrl(again.updateResourceProperty(again.generalLogoFileName())).toLocalFile()),
             QByteArray("logo bytes"));
    // The new choices go to the first theme, which saves to the same path; the reloaded one served
    // only the check above.
    choose("generalLogoFileName", pictures + "/other.png");
    choose("generalBackgroundImage", m_dir.filePath("copied/resources/background.png"));
    // The new logo overwrites logo.png. background.png, chosen from its own place in resources,
    // keeps its bytes.
    QVERIFY(theme.save(QUrl::fromLocalFile(path)));
    QCOMPARE(content(m_dir.filePath("copied/resources/logo.png")), QByteArray("other bytes"));
    QCOMPARE(content(m_dir.filePath("copied/resources/background.png")),
             QByteArray("background bytes"));
}

void TestTheme::saveToUnwritablePath()
{
    ClassicTheme theme;
    LogCapture log;
    // New folders cannot be created under /proc, so save fails and logs the path it tried.
    QVERIFY(!theme.save(QUrl::fromLocalFile("/proc/varnel-no-such-folder/classic.ini")));
    QVERIFY(log.containsText("Save '/proc/varnel-no-such-folder/classic.ini'"));
}

void TestTheme::readOnlyDetection()
{
    const QString folder = m_dir.filePath("readonly");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/classic.ini";
    writeFile(path, "[Main]\nversion=1\nbrandingEnabled=true\ndarkStyle=false\n");
    ClassicTheme theme;
    QVERIFY(theme.load(QUrl::fromLocalFile(path)));
    QVERIFY(!theme.configIsReadOnly());
    // Once the check has run, the file holds a Main/dateTime key, so loading or the check writes
    // into the file.
    QVERIFY(QSettings(path, QSettings::IniFormat).contains("Main/dateTime"));

    // Root ignores permission bits, so an owner-read-only file would not count as read-only for
    // it, and the step is skipped. Write permission is restored so the file can be removed
    // afterwards.
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(theme.configIsReadOnly());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }
    // Not even root can write a theme file that is a folder.
    QVERIFY(QFile::remove(path));
    // A folder takes the file's place.
    QVERIFY(QDir().mkpath(path));
    QVERIFY(theme.configIsReadOnly());
}

void TestTheme::readOnlyProbeLeavesNoFile()
{
    const QString folder = m_dir.filePath("probe/theme");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/classic.ini";
    writeFile(path, "[Main]\nversion=1\nbrandingEnabled=true\ndarkStyle=false\n");
    ClassicTheme theme;
    QVERIFY(theme.load(QUrl::fromLocalFile(path)));

    // A missing theme file stays missing: the next start reads the defaults.
    QVERIFY(QFile::remove(path));
    QVERIFY(!theme.configIsReadOnly());
    QVERIFY(!QFileInfo::exists(path));
    // The folder that held the file is kept.
    QVERIFY(QFileInfo::exists(folder));

    // Missing folders too, up to the existing one.
    QVERIFY(QDir(m_dir.filePath("probe")).removeRecursively());
    // With the whole probe tree gone, the check recreates none of the missing folders, and the
    // temporary folder itself remains.
    QVERIFY(!theme.configIsReadOnly());
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(m_dir.filePath("probe")));
    QVERIFY(QFileInfo::exists(m_dir.path()));
}

void TestTheme::colorData_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("critical");
    // A single colour at index 0 is replaced whole. In a pair, index 0 replaces the light half and
    // index 1 the dark half, keeping the other.
    QTest::newRow("single, index 0") << "#111111" << 0 << "#abcdef"
                                     << "";
    QTest::newRow("pair, index 0") << "#111111/#222222" << 0 << "#abcdef/#222222"
                                   << "";
    QTest::newRow("pair, index 1 changes only dark") << "#111111/#222222" << 1 << "#111111/#abcdef"
                                                     << "";
    // A pair has no index 2: the result is empty and one critical is logged.
    QTest::newRow("pair, index 2") << "#111111/#222222" << 2 << ""
                                   << "Theme: ERROR: split color data!";
    // Index 1 of a single colour and any index of a three-part value also give an empty result,
    // with a different critical.
    QTest::newRow("single, index 1") << "#111111" << 1 << ""
                                     << "Theme: Can't split color data!";
    QTest::newRow("three parts") << "#1/#2/#3" << 0 << ""
                                 << "Theme: Can't split color data!";
}

void TestTheme::colorData()
{
    QFETCH(QString, data);
    QFETCH(int, index);
    QFETCH(QString, replaced);
    QFETCH(QString, critical);
    LogCapture log;
    // Criticals are compared as a whole list, so a failing case must log exactly one and the
    // others none.
    QCOMPARE(Theme::replaceColorInData(data, "#abcdef", index), replaced);
    if (critical.isEmpty())
        QVERIFY(log.criticals().isEmpty());
    else
        QCOMPARE(log.criticals(), QStringList{critical});
}

void TestTheme::colorHelpers()
{
    // 0.05 × 255 = 12.75 becomes 13, which is 0d in hex. The alpha goes in front of the RGB
    // digits.
    QCOMPARE(Theme::colorOpacity("#2d7cbb", 0.05), QString("#0d2d7cbb"));
    QCOMPARE(Theme::packColorsToData("a", "b", false), QString("a/b"));
    // With the flag set, only the first colour is kept.
    QCOMPARE(Theme::packColorsToData("a", "b", true), QString("a"));
    QVERIFY(Theme::dataContainsMultipleColors("white/black"));
    QCOMPARE(Theme::extractColorFromData("white/black", 1), QString("black"));
    // A single colour is returned for index 1 as well.
    QCOMPARE(Theme::extractColorFromData("white", 1), QString("white"));
    // Each channel becomes two hex digits, so 179, 186, 193 give b3, ba, c1. The alpha does not
    // appear in the result.
    QCOMPARE(ModernTheme::colorFromRgbAlpha(179, 186, 193, 0.15), QString("#b3bac1"));
    QCOMPARE(ModernTheme::colorFromRgbAlpha(13, 18, 16, 1.0), QString("#0d1210"));
}

void TestTheme::resourcePaths_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected"); // "@" stands for the theme folder
    // Empty values, resource URLs, file URLs and absolute paths come back unchanged. Only a
    // relative path is placed under the theme folder.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("resource") << "qrc:/resources/icons/vpn.png"
                              << "qrc:/resources/icons/vpn.png";
    QTest::newRow("file URL") << "file:///tmp/x.png"
                              << "file:///tmp/x.png";
    QTest::newRow("absolute path") << "/tmp/x.png"
                                   << "/tmp/x.png";
    QTest::newRow("relative path") << "img/x.png"
                                   << "@/img/x.png";
}

void TestTheme::resourcePaths()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ClassicTheme theme;
    if (expected.startsWith('@'))
        expected = QUrl::fromLocalFile(theme.brandingDirPath() + expected.mid(1)).toString();
    QCOMPARE(theme.updateResourceProperty(value), expected);
}

void TestTheme::propertyRecord()
{
    LogCapture log;
    // Section 12 does not exist, so the record keeps no section and logs that. The empty tooltip
    // falls back to the id.
    const ThemeProperty outside("x", "red", "", 12, ThemeProperty::Color);
    QVERIFY(!outside.hasSections());
    QVERIFY(log.containsText("Section 12 of 'x' is out of range"));
    QCOMPARE(outside.toolTip(), QString("x"));
    // Section -1 means no section, and such a record is not visible.
    const ThemeProperty none("y", true, "Tip", -1, ThemeProperty::Bool);
    QVERIFY(!none.hasSections());
    QVERIFY(!none.isVisible());
    QCOMPARE(none.dataTypeString(), QString("Bool"));
    ThemeProperty::Sections bits;
    // A Sections bit set can hold several sections, which sections() names in order.
    bits.set(ThemeProperty::ImageSection);
    bits.set(ThemeProperty::AppPropertySection);
    const ThemeProperty both("z", "a", "B", bits, ThemeProperty::Image);
    QCOMPARE(both.sections(), (QStringList{"Image", "App property"}));
    const QList<ThemeProperty> sorted = ThemeProperty::sort({none, both, outside});
    QCOMPARE(sorted.at(0).id(), QString("z")); // "B" < "Tip" < "x"
    // "x" comes last at index 2 because its tooltip is its id. An absent id gives -1.
    QCOMPARE(ThemeProperty::findThemePropertyIndexById(sorted, "x"), 2);
    QCOMPARE(ThemeProperty::findThemePropertyIndexById(sorted, "w"), -1);
}

void TestTheme::classicTable()
{
    ClassicTheme theme;
    QCOMPARE(theme.objectName(), QString("ClassicTheme"));
    // The table has 56 entries while the class declares 53 properties of its own. The three names
    // checked below are entries that are not published.
    QCOMPARE(theme.themeProperties().size(), 56);
    const QStringList published = ownProperties(theme);
    QCOMPARE(published.size(), 53);
    for (const char *hidden :
         {"settingsPageShowLogs", "appPropertyDarkStyle", "connectionPageSettingsButtonIconColor"})
        QVERIFY(!published.contains(hidden));
    // Each published entry must be read-only, notify through its id plus "Changed", and read back
    // the table's data.
    for (const ThemeProperty &property : theme.themeProperties()) {
        if (!published.contains(property.id()))
            continue;
        const QMetaProperty meta = theme.metaObject()->property(
            theme.metaObject()->indexOfProperty(qPrintable(property.id())));
        QVERIFY(meta.hasNotifySignal());
        QCOMPARE(QString(meta.notifySignal().name()), property.id() + "Changed");
        QVERIFY(!meta.isWritable());
        QCOMPARE(meta.read(&theme).toString(), property.data().toString());
    }
    // settingsPageShowLogs is unpublished but still has a getter.
    QVERIFY(theme.settingsPageShowLogs());
    QCOMPARE(theme.property("generalComboBoxUsesListViewTheme").type(), QVariant::Bool);
    // Its tooltip is its id, the fallback for an empty tooltip.
    QCOMPARE(theme.themeProperty("connectionPageSettingsButtonIconColor").toolTip(),
             QString("connectionPageSettingsButtonIconColor"));
    // A styled icon takes the current style's suffix, black in light style. An unstyled one keeps
    // the plain name.
    QCOMPARE(theme.iconSource("settings", true),
             QString("qrc:/resources/icons/settings_black.png"));
    QCOMPARE(theme.iconSource("settings"), QString("qrc:/resources/icons/settings.png"));
    QCOMPARE(theme.widgetHeight(), 36);
    QCOMPARE(theme.property("scrollBarWidth").toInt(), 4);

    // The editor's dark style switch turns the icons white.
    ThemeProperty dark = theme.themeProperty("appPropertyDarkStyle");
    dark.setData(true);
    QSignalSpy notice(&theme, &ClassicTheme::generalBackgroundColorChanged);
    // Switching the dark style is announced once through the background colour's signal.
    theme.themePropertyChanged(dark);
    QVERIFY(theme.darkStyle());
    QCOMPARE(notice.count(), 1);
    QCOMPARE(theme.iconSource("settings", true),
             QString("qrc:/resources/icons/settings_white.png"));

    const QList<ThemeProperty> sections = theme.themeSectionProperties();
    QStringList texts;
    for (const ThemeProperty &section : sections)
        texts.append(section.id());
    // The section names come back alphabetically, twelve in all.
    QCOMPARE(texts, (QStringList{"App property", "Button", "ComboBox", "General", "Image", "Label",
                                 "ListView", "RadioButton", "SettingsButton", "Switch", "TabButton",
                                 "VpnConnectionButton"}));
}

void TestTheme::modernTable()
{
    ModernTheme theme;
    QCOMPARE(theme.objectName(), QString("ModernTheme"));
    QCOMPARE(theme.themeProperties().size(), 59);
    const QStringList published = ownProperties(theme);
    QVERIFY(published.contains("primaryBlackColor"));
    QVERIFY(!published.contains("primaryFontColor"));
    // The class declares nine properties beyond the table's 59, such as primaryBlackColor.
    QCOMPARE(published.size(), 59 + 9);
    // Built-in colours always hold both halves; this edition starts from the second palette.
    for (const ThemeProperty &property : theme.themeProperties()) {
        if (property.dataType() == ThemeProperty::Color)
            QVERIFY2(Theme::dataContainsMultipleColors(property.data().toString()),
                     qPrintable(property.id()));
    }
    QCOMPARE(theme.themeProperty("accentColor").data().toString(), QString("#2d7cbb/#2d7cbb"));
    QCOMPARE(theme.themeProperty("gray02Color").data().toString(), QString("#b3bac1/#b3bac1"));
    QCOMPARE(theme.themeProperty("vpnConnectionIpLabelTitleColor").data().toString(),
             QString("white/#b2b2b2"));
    QCOMPARE(theme.vpnConnectionDuLabelValueFontSize(), 16u);
    QVERIFY(theme.vpnConnectionButtonSwitchOnOffVisible());
    // This is the accent at 0.05 opacity, the value colorOpacity gives in colorHelpers.
    QCOMPARE(theme.backgroundAccentColor(), QString("#0d2d7cbb"));

    // Colours read the half of the dark mode, and a change of it is announced.
    QCOMPARE(theme.appBackgroundColor(), QString("white"));
    QSignalSpy notice(&theme, &ModernTheme::appBackgroundColorChanged);
    // One switch emits the signal once, after which colours and other properties read the dark
    // half.
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(true);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(theme.appBackgroundColor(), QString("#102847"));
    QCOMPARE(theme.property("primaryBlackColor").toString(), QString("white"));
    QVERIFY(theme.property("darkMode").toBool());
}

void TestTheme::modernRoles_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark");
    QTest::newRow("secondary text") << "secondaryTextColor"
                                    << "#5a6677"
                                    << "#9fb0c3";
    QTest::newRow("error") << "errorColor"
                           << "#e5484d"
                           << "#ff6b6b";
    // Where both halves are equal, as here and for the star, the mode switch must still emit the
    // notify signal once.
    QTest::newRow("error background") << "errorBackgroundColor"
                                      << "#d64545"
                                      << "#d64545";
    QTest::newRow("success") << "successColor"
                             << "#1f9d55"
                             << "#3ddc84";
    QTest::newRow("warning") << "warningColor"
                             << "#ad5700"
                             << "#ffb224";
    QTest::newRow("card") << "cardColor"
                          << "#f8f9f9"
                          << "#0fffffff";
    QTest::newRow("hairline") << "hairlineColor"
                              << "#1f000000"
                              << "#1fffffff";
    QTest::newRow("busy overlay") << "overlayColor"
                                  << "#99ffffff"
                                  << "#99081c38";
    QTest::newRow("tool tip") << "toolTipBackgroundColor"
                              << "#1d2733"
                              << "#2b3e5a";
    QTest::newRow("radio button border") << "radioButtonIdleBorderColor"
                                         << "#b1b1b1"
                                         << "#efefef";
    QTest::newRow("favourite star") << "favoriteColor"
                                    << "#f5b301"
                                    << "#f5b301";
}

// Each role is one editable colour with a light and a dark half; the interface reads the
// half of the current mode and hears of a change of mode.
void TestTheme::modernRoles()
{
    QFETCH(QString, role);
    QFETCH(QString, light);
    QFETCH(QString, dark);
    ModernTheme theme;
    const ThemeProperty property = theme.themeProperty(role);
    QCOMPARE(property.dataType(), ThemeProperty::Color);
    // Each role needs a tooltip of its own rather than the id fallback.
    QVERIFY(!property.toolTip().isEmpty() && property.toolTip() != role);
    QCOMPARE(property.data().toString(), light + Theme::colorSeparator + dark);
    const QMetaProperty meta =
        theme.metaObject()->property(theme.metaObject()->indexOfProperty(qPrintable(role)));
    QVERIFY(meta.isValid());
    QCOMPARE(meta.read(&theme).toString(), light);
    // The spy uses the notify signal found through the meta-object, so every role's own signal is
    // checked.
    QSignalSpy notice(&theme, meta.notifySignal());
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(true);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(meta.read(&theme).toString(), dark);
    // Both halves must parse as colours, including forms with alpha digits.
    QVERIFY(QColor::isValidColor(light) && QColor::isValidColor(dark));
}

// A theme file sets the roles like any other colour, each half on its own; a value that is
// not a colour keeps the built-in one.
void TestTheme::rolesFromThemeFile()
{
    const QString path = m_dir.filePath("modern-roles.ini");
    // Version 2 is accepted by the modern look. The error colour text is not a colour, so the
    // built-in light half stays and the log names it.
    writeFile(path, "[Main]\nversion=2\nbrandingEnabled=true\n[Style]\n"
                    "secondaryTextColor=#111111/#eeeeee\nerrorColor=\"<img src=x>\"\n");
    ModernTheme theme;
    LogCapture log;
    QVERIFY(theme.load(QUrl::fromLocalFile(path)));
    QCOMPARE(theme.secondaryTextColor(), QString("#111111"));
    QCOMPARE(theme.errorColor(), QString("#e5484d"));
    QVERIFY(log.containsText("errorColor"));
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(true);
    // The file's dark half takes over after the switch.
    QCOMPARE(theme.secondaryTextColor(), QString("#eeeeee"));
}

// The roles the shared windows read exist in both looks; the type scale grows step by step.
void TestTheme::sharedRoles()
{
    ClassicTheme classic;
    ModernTheme modern;
    const QStringList scale = {"fontSizeTiny",       "fontSizeCaption", "fontSizeSmall",
                               "fontSizeNote",       "fontSizeBody",    "fontSizeBodyLarge",
                               "fontSizeSubtitle",   "fontSizeHeading", "fontSizeTitle",
                               "fontSizeLargeTitle", "fontSizeDisplay", "fontSizeHero"};
    const QStringList spacing = {"spacingTiny",   "spacingXSmall", "spacingSmall",
                                 "spacingMedium", "spacingLarge",  "spacingXLarge"};
    for (const QStringList &steps : {scale, spacing}) {
        // previous restarts at 0 for each list. Every step must exceed the one before and equal
        // the classic look's value.
        int previous = 0;
        for (const QString &step : steps) {
            const int size = modern.property(qPrintable(step)).toInt();
            QVERIFY2(size > previous, qPrintable(step));
            QCOMPARE(classic.property(qPrintable(step)).toInt(), size);
            previous = size;
        }
    }
    QCOMPARE(modern.property("fontSizeBody").toInt(), 14);
    for (const char *role : {"errorColor", "successColor", "scrollBarColor"}) {
        QVERIFY2(QColor::isValidColor(classic.property(role).toString()), role);
        QVERIFY2(QColor::isValidColor(modern.property(role).toString()), role);
    }
    // Built-in pictures of the mode, never a branding file, never a path from outside.
    QCOMPARE(modern.embeddedIconSource("login"),
             QString("qrc:/resources/icons/n/lightmode/login.png"));
    QCOMPARE(classic.embeddedIconSource("star"),
             QString("qrc:/resources/icons/n/lightmode/star.png"));
    LogCapture log;
    // A name climbing out of the icon folder resolves to the built-in empty picture and logs a
    // parse failure.
    QCOMPARE(modern.embeddedIconSource("../../etc/passwd"),
             QString("qrc:/resources/icons/n/empty.png"));
    QVERIFY(log.contains("ModernTheme: Can't parse resource"));
    GeneralSettings::instance()->modernUiSettings()->setDarkMode(true);
    QCOMPARE(modern.embeddedIconSource("login"),
             QString("qrc:/resources/icons/n/darkmode/login.png"));
    QCOMPARE(modern.property("dialogBorderWidth").toInt(), 1);
}

void TestTheme::modernIcons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("useStyle");
    QTest::addColumn<QString>("expected"); // "@" stands for the theme folder's URL
    QTest::newRow("embedded, styled")
        << "power-vpn" << true << "qrc:/resources/icons/n/lightmode/power-vpn.png";
    QTest::newRow("embedded, plain") << "n/empty" << false << "qrc:/resources/icons/n/empty.png";
    QTest::newRow("branding, styled")
        << "about" << true << "@/resources/icons/n/lightmode/about.png";
    // The mode prefix in the name is replaced by the current mode's, so a dark-mode name gives the
    // light-mode path while dark mode is off.
    QTest::newRow("branding with prefix")
        << "n/darkmode/welcome" << true << "@/resources/icons/n/lightmode/welcome.png";
    QTest::newRow("branding, plain")
        << "n/background" << false << "@/resources/icons/n/background.png";
    // Names with ".." or an unknown prefix resolve to the empty picture.
    QTest::newRow("climbing out") << "../../etc/passwd" << true
                                  << "qrc:/resources/icons/n/empty.png";
    QTest::newRow("unknown prefix") << "x/about" << false << "qrc:/resources/icons/n/empty.png";
}

void TestTheme::modernIcons()
{
    QFETCH(QString, name);
    QFETCH(bool, useStyle);
    QFETCH(QString, expected);
    ModernTheme theme;
    if (expected.startsWith('@'))
        expected = QUrl::fromLocalFile(theme.brandingDirPath()).toString() + expected.mid(1);
    LogCapture log;
    QCOMPARE(theme.iconSource(name, useStyle), expected);
    // The parse message must appear exactly when the result is the empty picture and the name did
    // not ask for it.
    QCOMPARE(log.contains("ModernTheme: Can't parse resource"),
             expected.endsWith("empty.png") && name != "n/empty");
}

void TestTheme::copyAndSwap()
{
    ModernTheme theme;
    QSignalSpy loaded(&theme, &Theme::themeDataChanged);
    LogCapture log;
    theme.swapColors();
    // The swap exchanges the halves, and borderColor reads #3f5673/#dcdfe3 after it, so the
    // built-in pair was the reverse.
    QCOMPARE(theme.themeProperty("borderColor").data().toString(), QString("#3f5673/#dcdfe3"));
    theme.copyFromLightToDark();
    QVERIFY(log.contains("ModernTheme: Copy from 'Light' to 'Dark'"));
    // Light to dark leaves both halves #3f5673.
    QCOMPARE(theme.themeProperty("borderColor").data().toString(), QString("#3f5673/#3f5673"));
    theme.swapColors();
    theme.copyFromDarkToLight();
    // appBackgroundColor starts as white/#102847. The swap gives #102847/white, and light to dark
    // gives #102847/#102847. The second swap and dark to light keep it.
    QCOMPARE(theme.themeProperty("appBackgroundColor").data().toString(),
             QString("#102847/#102847"));
    // Non-colour values such as font sizes are not touched.
    QCOMPARE(theme.themeProperty("vpnConnectionDuLabelTitleFontSize").data().toUInt(), 12u);
    // Each of the four calls emits themeDataChanged once.
    QCOMPARE(loaded.count(), 4);
}

void TestTheme::editsReachTheLook()
{
    ModernTheme theme;
    ThemeProperty accent = theme.themeProperty("accentColor");
    accent.setData("#010203/#040506");
    QSignalSpy notice(&theme, &ModernTheme::accentColorChanged);
    theme.themePropertyChanged(accent);
    QCOMPARE(notice.count(), 1);
    QCOMPARE(theme.accentColor(), QString("#010203"));
    // The accent edit leaves other colours as they were.
    QCOMPARE(theme.generalBackgroundColor(), QString("white"));
}

QTEST_MAIN(TestTheme)
#include "tst_Theme.moc"
