/*
 * Parses one status line from the service into a state, a status, a tag and a run number. A line
 * with neither prefix leaves the default message, which isValid() rejects. After the prefix, the
 * line is split at the separator: the last field is the tag, the second is the status, and the
 * first is the run, but only when there are three or more fields.
 */
#include "service/Message.h"

#include "base/Utils.h"

#include <QStringList>

namespace {
// A run number: plain decimal digits, small enough for any run the service numbers.
qint64 runNumber(const QString &field)
{
    // At most twelve digits keeps toLongLong far from qint64 overflow; an empty field is not a
    // run.
    if (field.isEmpty() || field.size() > 12)
        return Message::badRun;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Message::badRun;
    }
    return field.toLongLong();
}
} // namespace

Message::Message(const QString &line)
{
    copyFromString(line);
}

void Message::copyFromString(const QString &line)
{
    static const QString startedPrefix = QStringLiteral("started:");
    static const QString finishedPrefix = QStringLiteral("finished:");
    if (line.startsWith(startedPrefix))
        extractData(startedPrefix, line, 1);
    else if (line.startsWith(finishedPrefix))
        extractData(finishedPrefix, line, 2);
}

void Message::extractData(const QString &prefix, const QString &line, int state)
{
    QString rest = line;
    rest.remove(prefix);
    const QStringList parts = rest.split(Utils::strSep, Qt::KeepEmptyParts);
    m_state = state;
    m_status = 0;
    if (parts.size() >= 2) {
        bool ok = false;
        // A status that is not an unsigned decimal counts as 0, the value that reads as a
        // successful start.
        const uint status = parts.at(1).toUInt(&ok, 10);
        m_status = ok ? status : 0;
    }
    m_tagName = parts.constLast();
    m_id = 1;
    m_run = parts.size() >= 3 ? runNumber(parts.constFirst()) : noRun;
}
