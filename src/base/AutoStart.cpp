/*
 * Turns the login autostart entry on by copying the desktop file beside the executable into
 * ~/.config/autostart, and off by deleting it. Whether that entry file exists is the only state,
 * and enabled() reads it straight from disk.
 */
#include "base/AutoStart.h"

#include "base/Log.h"
#include "base/Utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {
const char logName[] = "AutoStart";
}

QString AutoStart::autostartFilePath()
{
    // The entry keeps the executable's file name as it is, spaces included, while
    // templateFilePath() strips spaces from it.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return QStringLiteral("%1/.config/autostart/%2.desktop")
        .arg(QDir::homePath(), program.fileName());
}

QString AutoStart::templateFilePath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QString name = program.fileName();
    name.remove(QLatin1Char(' '));
    return QStringLiteral("%1/%2.desktop").arg(program.absolutePath(), name);
}

bool AutoStart::enabled()
{
    return QFileInfo::exists(autostartFilePath());
}

bool AutoStart::setEnabled(bool enable)
{
    const QString entry = autostartFilePath();
    // Enabling when the entry already exists leaves its content alone.
    if (enable && !enabled()) {
        QDir().mkpath(QFileInfo(entry).absolutePath());
        QByteArray content;
        QFile source(templateFilePath());
        if (source.open(QIODevice::ReadOnly | QIODevice::Text))
            content = source.readAll();
        else
            Log::warning(logName)
                << QStringLiteral("Cannot open source file: %1").arg(source.fileName());
        // If the template could not be read, an empty entry is still written, so the entry then
        // exists and true is returned.
        QFile destination(entry);
        if (destination.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            destination.write(content);
        else
            Log::warning(logName) << QStringLiteral("Cannot open source file: %1").arg(entry);
    } else if (!enable) {
        QFile::remove(entry);
    }
    // The result is read back from disk rather than assumed, so a failed write or removal shows in
    // the return value; the logged status is true when that result matches the request.
    const bool exists = enabled();
    Log::info(logName) << QStringLiteral("Set enabled: '%1', status '%2'")
                              .arg(Utils::boolString(enable), Utils::boolString(exists == enable));
    return exists;
}
