#pragma once

#include <QDebug>
#include <QString>

class QObject;

// The log line of the root-side classes, as the client writes it: "Name: message", where Name
// is the object's name (or the class name for code without an object). Unquoted and without
// added spaces:
//     ObjectLog::info(this) << "Connected to port " << port;
class ObjectLog
{
public:
    ObjectLog() = delete;

    static QDebug info(const QObject *object);
    static QDebug warning(const QObject *object);
    static QDebug critical(const QObject *object);

    static QDebug info(const QString &name);
    static QDebug warning(const QString &name);
    static QDebug critical(const QString &name);
};
