/*
 * Wraps one ServerData record as a QObject for QML and keeps a process-wide table from lower-case
 * country codes to country names. Each constructor runs init first, then fills m_data from GeoIP
 * JSON, a Server or another Location. The table is built on the first call to localeMap(), under a
 * mutex, and every country lookup goes through it.
 */
#include "servers/Location.h"

#include "base/NetworkUtils.h"
#include "base/UiUtils.h"
#include "base/Utils.h"
#include "servers/Server.h"
#include "settings/GeneralSettings.h"

#include <QJsonDocument>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QVariantMap>

QMap<QString, QString> Location::m_localeMap;

Location::Location(QObject *parent) : QObject(parent)
{
    init();
}

Location::Location(const QByteArray &body, QObject *parent) : QObject(parent)
{
    init();
    // The reply is expected to hold an object under "data"; missing keys leave the matching fields
    // empty.
    const QVariantMap data = Utils::rawDataToJsonDocument(body, objectName())
                                 .toVariant()
                                 .toMap()
                                 .value(QStringLiteral("data"))
                                 .toMap();
    m_data.countryCode = data.value(QStringLiteral("iso_code")).toString();
    m_data.city = data.value(QStringLiteral("city")).toString();
    m_data.ip = data.value(QStringLiteral("ip")).toString();
    m_data.name = data.value(QStringLiteral("name")).toString();
}

Location::Location(const Server &server, QObject *parent) : QObject(parent)
{
    init();
    m_data = server.data();
}

Location::Location(const Location &other, QObject *parent) : QObject(parent)
{
    init();
    m_data = other.m_data;
}

void Location::init()
{
    setObjectName("Location");
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Location::fromLocation(const Location &other)
{
    m_data = other.m_data;
}

void Location::clear()
{
    m_data.clear();
}

void Location::setIpAndCountryCode(const QString &ip, const QString &countryCode)
{
    m_data.ip = ip;
    m_data.countryCode = countryCode;
}

bool Location::isValid() const
{
    return NetworkUtils::isValidIPv4Address(m_data.ip);
}

QString Location::countryName() const
{
    if (m_data.countryCode.isEmpty())
        return tr("Not set");
    return countryNameByCountryCode(m_data.countryCode);
}

QString Location::countryAndCity() const
{
    return QString("%1, %2").arg(countryName(), m_data.city);
}

QString Location::countryFlagSource() const
{
    if (m_data.countryCode.isEmpty())
        return {};
    return UiUtils::instance()->countryFlagSource(m_data.countryCode);
}

void Location::setFavorite(bool favorite)
{
    // Setting the same value does nothing: no signal, no log line and no save.
    if (m_data.favorite == favorite)
        return;
    m_data.favorite = favorite;
    emit favoriteChanged(favorite);
    m_data.print();
    GeneralSettings::instance()->saveFavorite(m_data.name, favorite);
}

void Location::initializeLocaleMap()
{
    if (!m_localeMap.isEmpty())
        return;
    static const QRegularExpression piece(QStringLiteral("[A-Z][^A-Z]*"));
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    QMap<QString, QString> map;
    for (const QLocale &locale : locales) {
        // The key is the part after the last underscore of the locale name, lower-cased: "en_US"
        // gives "us". Several locales share a country, and later ones overwrite the same key.
        const QString key = locale.name().split(QLatin1Char('_')).last().toLower();
        QString name = QLocale::countryToString(locale.country());
        QStringList pieces;
        // Splits the name before each capital letter and rejoins the pieces with single blanks, so
        // a run-together name like "UnitedStates" becomes "United States"; a one-piece name is
        // kept as it was.
        auto it = piece.globalMatch(name);
        while (it.hasNext())
            pieces.append(it.next().captured(0).simplified());
        if (pieces.size() > 1)
            name = pieces.join(QLatin1Char(' '));
        map.insert(key, name);
    }
    m_localeMap = map;
}

const QMap<QString, QString> &Location::localeMap()
{
    // Filled once; the latency threads never touch it, but guard the first fill anyway.
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    initializeLocaleMap();
    return m_localeMap;
}

QString Location::countryNameByCountryCode(const QString &code)
{
    // Keys are stored lower-case, so the code matches in any case; an unknown code gives an empty
    // name.
    return localeMap().value(code.toLower());
}

// Linear scan with an exact, case-sensitive name match; QMap iterates keys in sorted order, so the
// lowest matching code wins, and an unknown name gives an empty text.
QString Location::countryCodeByCountryName(const QString &name)
{
    const QMap<QString, QString> &map = localeMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return {};
}

bool Location::isCountryCode(const QString &text)
{
    return localeMap().contains(text.toLower());
}
