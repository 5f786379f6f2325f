/*
 * Wraps one QSettings object, a Qt child of this object, for a per-user settings file. Reads and
 * writes go straight to it. copyFromSettings walks the other file's group tree recursively, copies
 * every key and syncs along the way.
 */
#include "base/QuickSettings.h"

QuickSettings::QuickSettings(const QString &applicationName, QObject *parent)
    : QObject(parent), m_settings(new QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("VPN"), applicationName, this))
{
    setObjectName(QStringLiteral("QuickSettings"));
}

QString QuickSettings::generalGroupName()
{
    return QStringLiteral("Settings");
}

void QuickSettings::setValue(const QString &key, const QVariant &value)
{
    // A missing key is always written. An existing key is skipped only when the stored value
    // compares equal.
    if (m_settings->contains(key) && m_settings->value(key) == value)
        return;
    m_settings->setValue(key, value);
}

QVariant QuickSettings::getValue(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

QVariant QuickSettings::getGroupValue(const QString &group, const QString &key,
                                      const QVariant &defaultValue) const
{
    // Changes the shared QSettings' current group and restores it before returning. The group path
    // is relative to any group that is already open.
    m_settings->beginGroup(group);
    const QVariant value = m_settings->value(key, defaultValue);
    m_settings->endGroup();
    return value;
}

void QuickSettings::sync()
{
    m_settings->sync();
}

void QuickSettings::reset()
{
    m_settings->clear();
    m_settings->sync();
}

bool QuickSettings::empty() const
{
    return m_settings->childKeys().isEmpty() && m_settings->childGroups().isEmpty();
}

void QuickSettings::copyFromSettings(QuickSettings &other)
{
    // Starts from the other object's current group; the empty name means no beginGroup call at the
    // top level.
    copyGroup(*other.m_settings, QString());
}

void QuickSettings::copyGroup(QSettings &source, const QString &group)
{
    // Both sides enter the same group name, so each key keeps its path: key b of group a in the
    // source becomes a/b in the target.
    if (!group.isEmpty()) {
        source.beginGroup(group);
        m_settings->beginGroup(group);
    }
    const QStringList keys = source.childKeys();
    for (const QString &key : keys)
        m_settings->setValue(key, source.value(key));
    const QStringList groups = source.childGroups();
    for (const QString &child : groups)
        copyGroup(source, child);
    if (!group.isEmpty()) {
        source.endGroup();
        m_settings->endGroup();
    }
    // Runs once for each group at every level, so a tree with many groups is synced many times.
    m_settings->sync();
}

QString QuickSettings::fileName() const
{
    return m_settings->fileName();
}

QSettings::Status QuickSettings::status() const
{
    return m_settings->status();
}

bool QuickSettings::isWritable() const
{
    return m_settings->isWritable();
}
