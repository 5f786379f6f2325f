#pragma once

#include <QString>
#include <QtGlobal>

// Byte counts of the current connection, read from numbers or from texts such as
// "1.5 KiB".
class ConnectionStatistics
{
public:
    ConnectionStatistics(quint64 received = 0, quint64 sent = 0);
    ConnectionStatistics(const QString &received, const QString &sent);

    quint64 received() const { return m_received; }
    quint64 sent() const { return m_sent; }

    // A number, a blank and one of the units B, KiB, MiB, GiB, TiB; 0 (with a critical
    // log line) for anything else, including negative and too large numbers.
    static quint64 stringToValue(const QString &text);
    // Removes every occurrence of unit from text and reads the rest as a number (0 when it
    // is none).
    static float convert(const QString &text, const QString &unit);

private:
    quint64 m_received;
    quint64 m_sent;
};
