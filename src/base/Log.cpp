/*
 * Builds the prefixed QDebug streams of Log: each entry point takes the matching Qt stream (info,
 * warning or critical) and writes a name and ": " before the caller's text.
 */
#include "base/Log.h"

#include <QObject>

namespace {
QDebug prefixed(QDebug stream, const QString &name)
{
    // The settings belong to this copy of the stream and go with the returned value into the
    // caller's << chain.
    stream.noquote().nospace() << name << ": ";
    return stream;
}
} // namespace

QDebug Log::info(const QObject *object)
{
    // The object must not be null; an object without a name gives a bare ": " prefix.
    return prefixed(qInfo(), object->objectName());
}

QDebug Log::warning(const QObject *object)
{
    return prefixed(qWarning(), object->objectName());
}

QDebug Log::critical(const QObject *object)
{
    return prefixed(qCritical(), object->objectName());
}

QDebug Log::info(const QString &name)
{
    return prefixed(qInfo(), name);
}

QDebug Log::warning(const QString &name)
{
    return prefixed(qWarning(), name);
}

QDebug Log::critical(const QString &name)
{
    return prefixed(qCritical(), name);
}
