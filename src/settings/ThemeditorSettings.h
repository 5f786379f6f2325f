// Remembers the folder from which the theme editor last opened a theme file, in the group
// "Themeditor" of the general settings file.
#pragma once

#include "settings/GeneralSettings.h"

#include <QUrl>

class ThemeditorSettings : public GeneralSettings
{
    Q_OBJECT
    Q_PROPERTY(QUrl themeditorLastOpenedUrl READ themeditorLastOpenedUrl WRITE
                   setThemeditorLastOpenedUrl NOTIFY themeditorLastOpenedUrlChanged)

public:
    static ThemeditorSettings *instance();
    explicit ThemeditorSettings(QObject *parent = nullptr);

    static const QString m_themeditorGroupName;

    QUrl themeditorLastOpenedUrl() const { return m_lastOpenedUrl; }
    // Keeps the folder of the given file.
    void setThemeditorLastOpenedUrl(const QUrl &url);
    void readThemeditorSettings();
    Q_INVOKABLE void saveThemeditorSettings();

signals:
    void themeditorLastOpenedUrlChanged(QUrl url);

private:
    QUrl m_lastOpenedUrl;
};
