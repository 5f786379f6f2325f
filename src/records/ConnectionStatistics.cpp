/*
 * Holds received and sent byte counts, taken either as numbers or parsed from unit texts.
 * stringToValue tries each unit suffix in turn, lets convert strip it and read the number, then
 * scales by the unit's power of 1024; text that ends with no known suffix, or whose scaled value
 * is negative, infinite or at least 2^64, logs a critical line and yields 0.
 */
#include "records/ConnectionStatistics.h"

#include "base/Log.h"

#include <QDebug>
#include <cmath>

ConnectionStatistics::ConnectionStatistics(quint64 received, quint64 sent)
    : m_received(received), m_sent(sent)
{
}

ConnectionStatistics::ConnectionStatistics(const QString &received, const QString &sent)
    : m_received(stringToValue(received)), m_sent(stringToValue(sent))
{
}

float ConnectionStatistics::convert(const QString &text, const QString &unit)
{
    QString number = text;
    number.remove(unit);
    bool ok = false;
    const float value = number.toFloat(&ok);
    // An unreadable remainder gives 0, so a text such as "abc B" yields 0 without any log line.
    return ok ? value : 0.0f;
}

quint64 ConnectionStatistics::stringToValue(const QString &text)
{
    struct Unit
    {
        const char *suffix;
        float factor;
    };
    static const Unit units[] = {{" B", 1.0f},
                                 {" KiB", 1024.0f},
                                 {" MiB", 1048576.0f},
                                 {" GiB", 1073741824.0f},
                                 {" TiB", 1099511627776.0f}};
    // Only the first suffix the text ends with is used; "1.5 KiB" ends with " KiB" but not with "
    // B", since the blank must sit right before B, and gives 1.5 × 1024 = 1536.
    for (const Unit &unit : units) {
        const QString suffix = QLatin1String(unit.suffix);
        if (!text.endsWith(suffix))
            continue;
        const float value = convert(text, suffix) * unit.factor;
        // A negative, infinite or too large count would not fit the unsigned number.
        if (!std::isfinite(value) || value < 0.0f || value >= 18446744073709551616.0f)
            break;
        return quint64(value);
    }
    Log::critical("ConnectionStatistics") << QStringLiteral("Parse error, %1").arg(text);
    return 0;
}
