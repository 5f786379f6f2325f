/*
 * Holds the six switches of the modern look and keeps the settings file in step with them. read()
 * loads them from a group and remembers the QSettings it was given. After that, each setter that
 * changes a value emits its signal and writes all six back, through the remembered object, to the
 * group "Settings". Before read() has run, or once that QSettings object is destroyed, the setters
 * change only memory, because save() without arguments then does nothing.
 */
#include "settings/ModernUiSettings.h"

namespace {
const QString darkModeKey = QStringLiteral("darkMode");
const QString menuInIconModeKey = QStringLiteral("menuInIconMode");
const QString rememberMeKey = QStringLiteral("rememberMe");
const QString serverListVisibleInWideModeKey = QStringLiteral("serverListVisibleInWideMode");
const QString serverListExpandedKey = QStringLiteral("serverListExpanded");
const QString wideModeKey = QStringLiteral("wideMode");
const QString generalGroup = QStringLiteral("Settings");
} // namespace

ModernUiSettings::ModernUiSettings(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ModernUiSettings"));
    reset();
}

// Puts all six switches back to the values the member initialisers give; nothing is written to the
// file.
void ModernUiSettings::reset()
{
    m_darkMode = true;
    m_menuInIconMode = false;
    m_rememberMe = true;
    m_serverListExpanded = false;
    m_serverListVisibleInWideMode = true;
    m_wideMode = false;
}

// Restores only dark mode and the icon-mode menu; the other four switches, rememberMe among them,
// keep their current values.
void ModernUiSettings::setDefaultValues()
{
    m_darkMode = true;
    m_menuInIconMode = false;
}

// A key missing from the group keeps the value already in memory: a file without wideMode leaves
// m_wideMode as reset() or an earlier read set it. The group read here can differ from the one
// save() uses later, which is always "Settings".
void ModernUiSettings::read(QSettings &settings, const QString &group)
{
    m_settings = &settings;
    settings.beginGroup(group);
    m_darkMode = settings.value(darkModeKey, m_darkMode).toBool();
    m_menuInIconMode = settings.value(menuInIconModeKey, m_menuInIconMode).toBool();
    m_rememberMe = settings.value(rememberMeKey, m_rememberMe).toBool();
    m_serverListVisibleInWideMode =
        settings.value(serverListVisibleInWideModeKey, m_serverListVisibleInWideMode).toBool();
    m_serverListExpanded = settings.value(serverListExpandedKey, m_serverListExpanded).toBool();
    m_wideMode = settings.value(wideModeKey, m_wideMode).toBool();
    settings.endGroup();
}

// Writes all six keys, not only the one that changed, and syncs at once, so a change survives even
// if the program ends before the whole file is next saved.
void ModernUiSettings::save(QSettings &settings, const QString &group)
{
    settings.beginGroup(group);
    settings.setValue(darkModeKey, m_darkMode);
    settings.setValue(menuInIconModeKey, m_menuInIconMode);
    settings.setValue(rememberMeKey, m_rememberMe);
    settings.setValue(serverListVisibleInWideModeKey, m_serverListVisibleInWideMode);
    settings.setValue(serverListExpandedKey, m_serverListExpanded);
    settings.setValue(wideModeKey, m_wideMode);
    settings.endGroup();
    settings.sync();
}

// m_settings is null until read() runs, and null again after its QSettings is destroyed; in both
// cases nothing is written.
void ModernUiSettings::save()
{
    if (m_settings)
        save(*m_settings, generalGroup);
}

// Each generated setter returns early when the value is unchanged, so a repeated value causes
// neither a signal nor a file write; otherwise the signal is emitted first, then the file is
// written.
#define VARNEL_MODERN_SETTER(setter, member, signal)                                               \
    void ModernUiSettings::setter(bool enable)                                                     \
    {                                                                                              \
        if (member == enable)                                                                      \
            return;                                                                                \
        member = enable;                                                                           \
        emit signal(enable);                                                                       \
        save();                                                                                    \
    }

VARNEL_MODERN_SETTER(setDarkMode, m_darkMode, darkModeChanged)
VARNEL_MODERN_SETTER(setMenuInIconMode, m_menuInIconMode, menuInIconModeChanged)
VARNEL_MODERN_SETTER(setRememberMe, m_rememberMe, rememberMeChanged)
VARNEL_MODERN_SETTER(setServerListExpanded, m_serverListExpanded, serverListExpandedChanged)
VARNEL_MODERN_SETTER(setServerListVisibleInWideMode, m_serverListVisibleInWideMode,
                     serverListVisibleInWideModeChanged)
VARNEL_MODERN_SETTER(setWideMode, m_wideMode, wideModeChanged)
