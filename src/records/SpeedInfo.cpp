/*
 * Formats a byte count as a number with one decimal and a binary unit, and exposes the stored
 * count to QML as three texts. value, readableString and dimension are all derived from
 * sizeToString on each read, so setValue only stores the count and announces each text; clear
 * changes the count without signals, leaving QML with the old texts until the next setValue.
 */
#include "records/SpeedInfo.h"

#include <QCoreApplication>
#include <QQmlEngine>

SpeedInfo::SpeedInfo(QObject *parent) : QObject(parent), m_count(0)
{
    setObjectName(QStringLiteral("SpeedInfo"));
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

SpeedInfo::SpeedInfo(quint64 count, QObject *parent) : SpeedInfo(parent)
{
    setValue(count);
}

QString SpeedInfo::sizeToString(quint64 count, bool withUnit)
{
    // Zero returns "0" without a unit even when withUnit is true, so dimension() is then empty.
    if (count == 0)
        return QStringLiteral("0");
    if (count < 1024) {
        return QString::number(count) +
               (withUnit ? QCoreApplication::translate("QObject", "B") : QString());
    }
    struct Step
    {
        quint64 limit;
        double divisor;
        const char *unit;
    };
    static const Step steps[] = {
        {1048576ULL, 1024.0, QT_TRANSLATE_NOOP("QObject", "KiB")},
        {1073741824ULL, 1048576.0, QT_TRANSLATE_NOOP("QObject", "MiB")},
        {1099511627776ULL, 1073741824.0, QT_TRANSLATE_NOOP("QObject", "GiB")},
        {0, 1099511627776.0, QT_TRANSLATE_NOOP("QObject", "TiB")}};
    // Each step covers counts below its limit; the last has limit 0 and takes every larger count.
    // For example 1536 bytes: below 1048576, 1536 / 1024 gives "1.5", shown as "1.5KiB".
    for (const Step &step : steps) {
        if (step.limit != 0 && count >= step.limit)
            continue;
        const QString number = QString::number(double(count) / step.divisor, 'f', 1);
        // Rounded up to 1024 of a unit, the count is shown in the next one: 1048575 bytes
        // read "1.0MiB", not "1024.0KiB".
        if (step.limit != 0 && number.toDouble() >= 1024.0)
            continue;
        return number + (withUnit ? QCoreApplication::translate("QObject", step.unit) : QString());
    }
    return QString();
}

QString SpeedInfo::bytesToHumanView(quint64 count)
{
    return sizeToString(count, true);
}

QString SpeedInfo::value() const
{
    return sizeToString(m_count, false);
}

QString SpeedInfo::readableString() const
{
    return sizeToString(m_count, true);
}

QString SpeedInfo::dimension() const
{
    return readableString().remove(value());
}

void SpeedInfo::setValue(quint64 count)
{
    m_count = count;
    emit dimensionChanged(dimension());
    emit readableStringChanged(readableString());
    emit valueChanged(value());
}

void SpeedInfo::clear()
{
    m_count = 0;
}
