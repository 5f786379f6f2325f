#pragma once

#include <QDebug>
#include <QString>

class QObject;

// The log line of a class: "Name: message", where Name is the object's name (or the class
// name for code without an object). Unquoted and without added spaces:
//     Log::info(this) << "Connected to port " << port;
class Log
{
public:
    Log() = delete;

    static QDebug info(const QObject *object);
    static QDebug warning(const QObject *object);
    static QDebug critical(const QObject *object);

    static QDebug info(const QString &name);
    static QDebug warning(const QString &name);
    static QDebug critical(const QString &name);
};
