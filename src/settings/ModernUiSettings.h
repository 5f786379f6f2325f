// The six switches of the modern look. They live in the general settings file and are
// written back by every setter that changes one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>

// Publishes six read-write bool properties to QML, each with its own change signal. The
// constructor calls reset(), so an object not yet read from a file holds the defaults given to the
// members below.
class ModernUiSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool darkMode READ darkMode WRITE setDarkMode NOTIFY darkModeChanged)
    Q_PROPERTY(bool menuInIconMode READ menuInIconMode WRITE setMenuInIconMode NOTIFY
                   menuInIconModeChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)
    Q_PROPERTY(bool serverListExpanded READ serverListExpanded WRITE setServerListExpanded NOTIFY
                   serverListExpandedChanged)
    Q_PROPERTY(bool serverListVisibleInWideMode READ serverListVisibleInWideMode WRITE
                   setServerListVisibleInWideMode NOTIFY serverListVisibleInWideModeChanged)
    Q_PROPERTY(bool wideMode READ wideMode WRITE setWideMode NOTIFY wideModeChanged)

public:
    explicit ModernUiSettings(QObject *parent = nullptr);

    // reset() sets all six switches to their defaults and setDefaultValues() only two of them;
    // neither writes to the file.
    void reset();
    void setDefaultValues();
    // Must run before the setters can keep anything in the file, because it is what gives save()
    // its QSettings.
    void read(QSettings &settings, const QString &group);
    void save(QSettings &settings, const QString &group);
    // Writes to the remembered QSettings under the group "Settings", or does nothing when there is
    // none.
    void save();

    bool darkMode() const { return m_darkMode; }
    bool menuInIconMode() const { return m_menuInIconMode; }
    bool rememberMe() const { return m_rememberMe; }
    bool serverListExpanded() const { return m_serverListExpanded; }
    bool serverListVisibleInWideMode() const { return m_serverListVisibleInWideMode; }
    bool wideMode() const { return m_wideMode; }

    void setDarkMode(bool enable);
    void setMenuInIconMode(bool enable);
    void setRememberMe(bool enable);
    void setServerListExpanded(bool enable);
    void setServerListVisibleInWideMode(bool enable);
    void setWideMode(bool enable);

signals:
    void darkModeChanged(bool enable);
    void menuInIconModeChanged(bool enable);
    void rememberMeChanged(bool enable);
    void serverListExpandedChanged(bool enable);
    void serverListVisibleInWideModeChanged(bool enable);
    void wideModeChanged(bool enable);

private:
    // Set by read(); as a QPointer it becomes null when that QSettings object is destroyed,
    // instead of dangling.
    QPointer<QSettings> m_settings;
    bool m_darkMode = true;
    bool m_menuInIconMode = false;
    bool m_rememberMe = true;
    bool m_serverListExpanded = false;
    bool m_serverListVisibleInWideMode = true;
    bool m_wideMode = false;
};
