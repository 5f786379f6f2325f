/*
 * Answers system and version questions for the UI. The installed version is read from
 * components.xml beside the executable: versionFromComponents looks for the Package whose Name is
 * the root package and returns its Version, and a found version is cached at file level. The
 * processor model is parsed from /proc/cpuinfo; the other answers come from Qt, the environment or
 * fixed Linux values.
 */
#include "base/SysInfo.h"

#include "BuildConfig.h"
#include "base/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {
const QString rootPackageName = QStringLiteral("com.vpnclient.root");
// Empty means not found yet. An empty result is not cached, so each later call reads the file
// again.
QString cachedVersion;
} // namespace

SysInfo::SysInfo(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SysInfo"));
}

QString SysInfo::appName()
{
    return QString::fromUtf8(BuildConfig::appName);
}

QString SysInfo::appVersion()
{
    return currentAppVersion();
}

QString SysInfo::currentAppVersion()
{
    if (!cachedVersion.isEmpty())
        return cachedVersion;
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/components.xml"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    cachedVersion = versionFromComponents(file.readAll());
    return cachedVersion;
}

QString SysInfo::versionFromComponents(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    bool rootPackageFound = false;
    while (!reader.atEnd()) {
        // Only start elements are examined. On a parse error readNext stops the loop, because
        // atEnd() then becomes true.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("Package")) {
            // Each Package resets the flag, so a Version is taken only after the root package's
            // Name in the same Package. Example: Name com.vpnclient.root followed by Version 2.1
            // returns "2.1".
            rootPackageFound = false;
        } else if (name == QLatin1String("Name")) {
            // readElementText reads up to the element's end tag.
            if (reader.readElementText() == rootPackageName)
                rootPackageFound = true;
        } else if (name == QLatin1String("Version") && rootPackageFound) {
            const QString version = reader.readElementText();
            if (!reader.hasError())
                return version;
        }
    }
    if (reader.hasError()) {
        Log::info("SysInfo") << "Cannot parse XML: " << reader.errorString();
    }
    return QString();
}

QString SysInfo::osName()
{
    return QStringLiteral("Linux");
}

QString SysInfo::prettyProductName()
{
    return QSysInfo::prettyProductName();
}

QString SysInfo::currentCpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture();
}

QString SysInfo::processorInfo()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return processorModel(file.readAll());
}

QString SysInfo::processorModel(const QByteArray &cpuInfo)
{
    const QList<QByteArray> lines = cpuInfo.split('\n');
    for (const QByteArray &line : lines) {
        if (!line.contains("model name"))
            continue;
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // Skips the colon and one space: "model name\t: Foo CPU" gives "Foo CPU". Only the first
        // matching line is used.
        return QString::fromUtf8(line.mid(colon + 2));
    }
    return QString();
}

QString SysInfo::userLanguage()
{
    return QLocale::system().bcp47Name();
}

bool SysInfo::desktopSessionUbuntu()
{
    // An exact comparison of the raw value; a missing variable reads as empty and gives false.
    return qgetenv("DESKTOP_SESSION") == "ubuntu";
}
