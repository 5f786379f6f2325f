/*
 * Keeps one shared settings object that reads the theme editor's last folder when it is built and
 * writes it back only when saveThemeditorSettings is called. The folder defaults to the Documents
 * folder. Reading and saving both open the "Themeditor" group around the key and close it again,
 * so the key stays apart from other groups in the same settings file.
 */
#include "settings/ThemeditorSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString lastOpenedUrlKey = QStringLiteral("themeditorLastOpenedUrl");
}

const QString ThemeditorSettings::m_themeditorGroupName = QStringLiteral("Themeditor");

ThemeditorSettings *ThemeditorSettings::instance()
{
    // A function-local static is built on the first call, so the stored folder is read only once
    // per run.
    static ThemeditorSettings settings;
    return &settings;
}

ThemeditorSettings::ThemeditorSettings(QObject *parent)
    : GeneralSettings(parent),
      m_lastOpenedUrl(
          QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
{
    setObjectName(QStringLiteral("ThemeditorSettings"));
    readThemeditorSettings();
}

void ThemeditorSettings::setThemeditorLastOpenedUrl(const QUrl &url)
{
    m_lastOpenedUrl = QUrl::fromLocalFile(QFileInfo(url.toLocalFile()).absolutePath());
    emit themeditorLastOpenedUrlChanged(m_lastOpenedUrl);
}

void ThemeditorSettings::readThemeditorSettings()
{
    settings()->beginGroup(m_themeditorGroupName);
    // When the key is missing, the current value is used instead, which is the Documents folder
    // unless it was already changed.
    m_lastOpenedUrl = QUrl(getValue(lastOpenedUrlKey, m_lastOpenedUrl.toString()).toString());
    settings()->endGroup();
}

void ThemeditorSettings::saveThemeditorSettings()
{
    settings()->beginGroup(m_themeditorGroupName);
    setValue(lastOpenedUrlKey, m_lastOpenedUrl.toString());
    settings()->endGroup();
    sync();
}
