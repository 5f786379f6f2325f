/*
 * Each function takes a fresh Qt message stream, turns off quoting and automatic spaces, and
 * writes "name: " before the caller's text. The QObject versions use objectName(), so an unnamed
 * object gives a line starting ": ".
 */
#include "common/ObjectLog.h"

#include <QObject>

namespace {
QDebug prefixed(QDebug stream, const QString &name)
{
    stream.noquote().nospace() << name << ": ";
    return stream;
}
} // namespace

QDebug ObjectLog::info(const QObject *object)
{
    return prefixed(qInfo(), object->objectName());
}

QDebug ObjectLog::warning(const QObject *object)
{
    return prefixed(qWarning(), object->objectName());
}

QDebug ObjectLog::critical(const QObject *object)
{
    return prefixed(qCritical(), object->objectName());
}

QDebug ObjectLog::info(const QString &name)
{
    return prefixed(qInfo(), name);
}

QDebug ObjectLog::warning(const QString &name)
{
    return prefixed(qWarning(), name);
}

QDebug ObjectLog::critical(const QString &name)
{
    return prefixed(qCritical(), name);
}
