// Helpers for the settings tests: the general settings file of the test home.
#pragma once

#include "BuildConfig.h"

#include <QFile>
#include <QSettings>
#include <QVariantMap>

namespace SettingsTestSupport {

inline QSettings *openFile()
{
    return new QSettings(QStringLiteral("VPN"), QString::fromUtf8(BuildConfig::appName));
}

inline void removeFile()
{
    QSettings *file = openFile();
    const QString path = file->fileName();
    delete file;
    QFile::remove(path);
}

// Replaces the file by one holding these keys in the group "Settings".
inline void writeKeys(const QVariantMap &keys)
{
    removeFile();
    QSettings *file = openFile();
    file->beginGroup(QStringLiteral("Settings"));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        file->setValue(it.key(), it.value());
    file->endGroup();
    file->sync();
    delete file;
}

inline QVariant readKey(const QString &key)
{
    QSettings *file = openFile();
    const QVariant value = file->value(QStringLiteral("Settings/") + key);
    delete file;
    return value;
}

inline bool hasKey(const QString &key)
{
    QSettings *file = openFile();
    const bool result = file->contains(QStringLiteral("Settings/") + key);
    delete file;
    return result;
}

} // namespace SettingsTestSupport
