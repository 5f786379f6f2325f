/*
 * Helpers the UI reaches through a singleton: opening links and the log folder with the desktop's
 * default handler, and choosing a bundled flag image for a country code, falling back to the
 * unknown flag.
 */
#include "base/UiUtils.h"

#include "base/Log.h"
#include "base/Logger.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QtDebug>

UiUtils *UiUtils::instance()
{
    // A function-local static without a parent; it lives until program exit.
    static UiUtils utils;
    return &utils;
}

UiUtils::UiUtils(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("UiUtils"));
}

bool UiUtils::openUrl(const QString &link)
{
    return QDesktopServices::openUrl(QUrl(link));
}

void UiUtils::openLogFolder()
{
    const QString folder = Logger::instance()->logDirPath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        Log::warning(this) << "Can't open openUrl " << folder;
}

QString UiUtils::unknownFlagSource()
{
    return QStringLiteral("qrc:/resources/icons/flags/unknown.png");
}

QString UiUtils::countryFlagSource(const QString &countryCode) const
{
    // An empty code and the two codes "*1" and "*2" map straight to the unknown flag.
    if (countryCode.isEmpty() || countryCode == QLatin1String("*1") ||
        countryCode == QLatin1String("*2"))
        return unknownFlagSource();
    // Codes come from the server feed and GeoIP replies: only letters and digits may
    // become part of a resource path.
    static const QRegularExpression plainCode(QStringLiteral("^[A-Za-z0-9]+$"));
    // Lowercased for the file name, so "DE" looks for ":/resources/icons/flags/de.png".
    const QString resource =
        QStringLiteral(":/resources/icons/flags/%1.png").arg(countryCode.toLower());
    // The existence check uses the ":/" resource path, and the "qrc" form is what gets returned;
    // any failed check gives the unknown flag and a warning.
    if (plainCode.match(countryCode).hasMatch() && QFile::exists(resource))
        return QStringLiteral("qrc") + resource;
    Log::warning(this)
        << QStringLiteral("Resource for country code '%1' does not exist").arg(countryCode);
    return unknownFlagSource();
}
