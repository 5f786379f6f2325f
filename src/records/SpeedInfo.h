#pragma once

#include <QObject>
#include <QString>

// One byte count for QML: the number, its unit and both together ("1.5KiB").
class SpeedInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString dimension READ dimension NOTIFY dimensionChanged)
    Q_PROPERTY(QString readableString READ readableString NOTIFY readableStringChanged)

public:
    explicit SpeedInfo(QObject *parent = nullptr);
    SpeedInfo(quint64 count, QObject *parent = nullptr);

    QString value() const;
    QString dimension() const;
    QString readableString() const;
    quint64 count() const { return m_count; }

    // Stores the count and emits dimensionChanged, readableStringChanged and valueChanged.
    void setValue(quint64 count);
    // Count 0, without signals.
    void clear();

    static QString sizeToString(quint64 count, bool withUnit);
    static QString bytesToHumanView(quint64 count);

signals:
    void valueChanged(QString value);
    void dimensionChanged(QString dimension);
    void readableStringChanged(QString string);

private:
    quint64 m_count;
};
