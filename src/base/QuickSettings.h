#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

// Owner of one per-user settings file: "VPN/<application name>.conf" in the user's
// configuration folder, in Qt's INI conventions.
class QuickSettings : public QObject
{
    Q_OBJECT

public:
    explicit QuickSettings(const QString &applicationName, QObject *parent = nullptr);

    static QString generalGroupName();

    // Writes only when the stored value under the key (in the current group) differs.
    void setValue(const QString &key, const QVariant &value);
    QVariant getValue(const QString &key, const QVariant &defaultValue = QVariant()) const;
    QVariant getGroupValue(const QString &group, const QString &key,
                           const QVariant &defaultValue = QVariant()) const;
    void sync();
    // Removes every key of the file, then syncs.
    void reset();
    // True when the file has neither keys nor groups at its top level.
    bool empty() const;
    // Copies the whole content of another settings file into this one.
    void copyFromSettings(QuickSettings &other);

    QString fileName() const;
    QSettings::Status status() const;
    bool isWritable() const;

protected:
    QSettings *settings() const { return m_settings; }

private:
    void copyGroup(QSettings &source, const QString &group);

    QSettings *m_settings = nullptr;
};
