/*
 * Holds the edition-dependent answers and the startup view and scale state as statics, so most
 * functions need no instance; instance() exists for the languageChanged signal and the QML
 * properties. setVariables() writes environment variables that Qt reads at startup, so it runs
 * before the application object is built, and the view and setup flags are set once the command
 * line is parsed. Brand functions come in pairs: one compares a given brand id with fixed names,
 * the other passes the build's brandId().
 */
#include "base/Env.h"

#include "BuildConfig.h"
#include "base/QuickSettings.h"

#include <QCoreApplication>
#include <QUrl>

const char veyrumName[] = "veyrumvpn";

// Defaults until setVariables() and the command line overwrite them; a scale of 100 means no
// scaling.
int Env::m_scaleValue = 100;
bool Env::m_classicView = true;
bool Env::m_initialSetup = false;

namespace {
const QString vpnkoralName = QStringLiteral("vpnkoral");
const QString ostravpnName = QStringLiteral("ostravpn");
const QString brenvpnName = QStringLiteral("brenvpn");
const QString tessavpnName = QStringLiteral("tessavpn");
const QString hollinclientName = QStringLiteral("hollinclient");
const QString olderApplicationName = QStringLiteral("VPNClient");
} // namespace

Env::Env()
{
    setObjectName(QStringLiteral("Env"));
}

Env *Env::instance()
{
    // Created on first call and kept until the process exits.
    static Env env;
    return &env;
}

void Env::setVariables()
{
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    QuickSettings settings(applicationName());
    // When the settings under the current name are empty, the ones under the older application
    // name are copied over before the scale is read.
    if (settings.empty()) {
        QuickSettings older(olderApplicationName);
        settings.copyFromSettings(older);
    }
    const QVariant scale = settings.getGroupValue(QuickSettings::generalGroupName(),
                                                  QStringLiteral("scale"), QStringLiteral("100"));
    m_scaleValue = scale.toInt();
    // A stored scale of 125 sets QT_SCALE_FACTOR to "1.25"; with nothing stored the default "100"
    // gives "1".
    qputenv("QT_SCALE_FACTOR", scaleFactorText(m_scaleValue).toLatin1());
}

QString Env::scaleFactorText(int scaleValue)
{
    const float factor = static_cast<float>(scaleValue) / 100.0f;
    // 'g' with six significant digits drops trailing zeros: 100 gives "1", 90 gives "0.9".
    return QString::number(factor, 'g', 6);
}

QString Env::brandId()
{
    return QString::fromUtf8(BuildConfig::brandId);
}

QString Env::applicationName()
{
    return QString::fromUtf8(BuildConfig::appName);
}

bool Env::classicViewSupported()
{
    return QLatin1String(BuildConfig::classicViewSupported) == QLatin1String("1");
}

bool Env::modernViewSupported()
{
    return QLatin1String(BuildConfig::modernViewSupported) == QLatin1String("1");
}

void Env::setClassicView(bool classicView)
{
    m_classicView = classicView;
}

bool Env::classicView()
{
    return m_classicView;
}

void Env::setInitialSetup(bool initialSetup)
{
    m_initialSetup = initialSetup;
}

bool Env::initialSetup()
{
    // The classic view never runs initial setup, whatever the command line asked for.
    return m_classicView ? false : m_initialSetup;
}

bool Env::themeEditorMode()
{
    if (applicationName() == QLatin1String("Themeditor"))
        return true;
    // Only the exact value "true" turns the mode on from the environment.
    return qgetenv("THEMEDITOR") == "true";
}

void Env::retranslate()
{
    emit languageChanged();
}

QString Env::translationLocation()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

QString Env::translationFileNameFromLanguageName(const QString &languageName, bool withExtension)
{
    // For example "de" with the extension gives "vpnclient_de.qm".
    QString name = QStringLiteral("vpnclient_%1").arg(languageName);
    if (withExtension)
        name += QStringLiteral(".qm");
    return name;
}

void Env::resetScaleFactor()
{
    qputenv("QT_SCALE_FACTOR", "1.0");
}

bool Env::scaleDown()
{
    return m_scaleValue < 100;
}

bool Env::scaleUp()
{
    // Exactly 100 counts as scaling up; only hasScale() tells 100 apart from other values.
    return m_scaleValue >= 100;
}

bool Env::hasScale()
{
    return m_scaleValue != 100;
}

int Env::scaleValue()
{
    return m_scaleValue;
}

QString Env::wesiteLink(bool includeScheme)
{
    const QString link = QString::fromUtf8(BuildConfig::websiteLink);
    return includeScheme ? link : linkWithoutScheme(link);
}

QString Env::wesiteLink()
{
    return wesiteLink(true);
}

QString Env::linkWithoutScheme(const QString &link)
{
    if (link.isEmpty())
        return QString();
    // fromUserInput supplies a scheme when the text has none; removing the scheme leaves a leading
    // "//" before the host, which the next line strips, and the final check drops any trailing
    // slash still there.
    QString text =
        QUrl::fromUserInput(link).toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    text.remove(QStringLiteral("//"));
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString Env::signUpItemLink()
{
    return QString::fromUtf8(BuildConfig::signUpLink);
}

bool Env::signUpItemVisible()
{
    return !signUpItemLink().isEmpty();
}

bool Env::forgotPasswordItemVisible()
{
    return false;
}

int Env::windowHeight()
{
    return 650;
}

int Env::maxUserNameOrEmailLength()
{
    return 64;
}

int Env::maxFeedbackMessageLength()
{
    return 10000;
}

bool Env::hasDnsProxy()
{
    return false;
}

bool Env::vpnConnectionInfoVisible()
{
    return false;
}

// Unknown brands fall through to the defaults: false here, true in settingsUserName(), and empty
// server lists and server ids below.
bool Env::usesEmbeddedResourcesOnly(const QString &brand)
{
    return brand == vpnkoralName;
}

bool Env::settingsUserName(const QString &brand)
{
    return brand != ostravpnName;
}

QString Env::defaultServerList(const QString &brand)
{
    if (brand == brenvpnName)
        return QString::fromUtf8(BuildConfig::brenvpnServerList);
    if (brand == tessavpnName)
        return QString::fromUtf8(BuildConfig::tessavpnServerList);
    if (brand == hollinclientName)
        return QString::fromUtf8(BuildConfig::hollinServerList);
    return QString();
}

QString Env::defaultServerId(const QString &brand)
{
    if (brand == hollinclientName)
        return QString::fromUtf8(BuildConfig::hollinDefaultServer);
    return QString();
}

float Env::welcomeTransformationValue(const QString &brand)
{
    return brand == QLatin1String(veyrumName) ? 0.43f : -1.0f;
}

bool Env::canUseFavoriteButtonStyle(const QString &brand)
{
    return brand != QLatin1String(veyrumName);
}

QString Env::wireGuardProtocolName(const QString &brand)
{
    return brand == QLatin1String(veyrumName) ? QStringLiteral("Veyrum")
                                              : QStringLiteral("WireGuard");
}

bool Env::fontSet(const QString &brand)
{
    return brand == QLatin1String(veyrumName);
}

bool Env::usesEmbeddedResourcesOnly()
{
    return usesEmbeddedResourcesOnly(brandId());
}

bool Env::settingsUserName()
{
    return settingsUserName(brandId());
}

QString Env::defaultServerList()
{
    return defaultServerList(brandId());
}

QString Env::defaultServerId()
{
    return defaultServerId(brandId());
}

float Env::welcomeTransformationValue()
{
    return welcomeTransformationValue(brandId());
}

bool Env::canUseFavoriteButtonStyle()
{
    return canUseFavoriteButtonStyle(brandId());
}

QString Env::wireGuardProtocolName()
{
    return wireGuardProtocolName(brandId());
}

bool Env::fontSet()
{
    return fontSet(brandId());
}
