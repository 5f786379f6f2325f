#pragma once

#include <QObject>
#include <QString>

// The brand id of the Veyrum edition; the functions marked for it compare with this.
extern const char veyrumName[];

// The one place where the differences between editions and a few fixed interface limits
// are decided. The edition's values come from the build (BuildConfig.h).
class Env : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUseFavoriteButtonStyle READ canUseFavoriteButtonStyle CONSTANT)
    Q_PROPERTY(bool classicView READ classicView CONSTANT)
    Q_PROPERTY(bool hasDnsProxy READ hasDnsProxy CONSTANT)
    Q_PROPERTY(bool themeEditorMode READ themeEditorMode CONSTANT)
    Q_PROPERTY(bool vpnConnectionInfoVisible READ vpnConnectionInfoVisible CONSTANT)
    Q_PROPERTY(float welcomeTransformationValue READ welcomeTransformationValue CONSTANT)
    Q_PROPERTY(int maxFeedbackMessageLength READ maxFeedbackMessageLength CONSTANT)
    Q_PROPERTY(int maxUserNameOrEmailLength READ maxUserNameOrEmailLength CONSTANT)

public:
    static Env *instance();

    // Prepares the process environment before the application object exists.
    static void setVariables();

    static QString brandId();
    static QString applicationName();
    static bool classicViewSupported();
    static bool modernViewSupported();

    static void setClassicView(bool classicView);
    static bool classicView();
    static void setInitialSetup(bool initialSetup);
    static bool initialSetup();

    static bool themeEditorMode();
    void retranslate();
    static QString translationLocation();
    static QString translationFileNameFromLanguageName(const QString &languageName,
                                                       bool withExtension);
    static void resetScaleFactor();
    Q_INVOKABLE static bool scaleDown();
    Q_INVOKABLE static bool scaleUp();
    static bool hasScale();
    static int scaleValue();
    // The scale factor text for QT_SCALE_FACTOR: 100 -> "1", 125 -> "1.25".
    static QString scaleFactorText(int scaleValue);

    Q_INVOKABLE static QString wesiteLink(bool includeScheme);
    Q_INVOKABLE static QString wesiteLink();
    Q_INVOKABLE static QString signUpItemLink();
    Q_INVOKABLE static bool signUpItemVisible();
    Q_INVOKABLE static bool forgotPasswordItemVisible();
    Q_INVOKABLE static QString wireGuardProtocolName();
    Q_INVOKABLE static bool settingsUserName();
    Q_INVOKABLE static int windowHeight();

    static bool usesEmbeddedResourcesOnly();
    static QString defaultServerList();
    static QString defaultServerId();
    static float welcomeTransformationValue();
    static bool canUseFavoriteButtonStyle();
    static bool fontSet();
    static int maxUserNameOrEmailLength();
    static int maxFeedbackMessageLength();
    static bool hasDnsProxy();
    static bool vpnConnectionInfoVisible();

    // The brand-table answers for a given brand id; the functions above pass the build's.
    static bool usesEmbeddedResourcesOnly(const QString &brand);
    static bool settingsUserName(const QString &brand);
    static QString defaultServerList(const QString &brand);
    static QString defaultServerId(const QString &brand);
    static float welcomeTransformationValue(const QString &brand);
    static bool canUseFavoriteButtonStyle(const QString &brand);
    static QString wireGuardProtocolName(const QString &brand);
    static bool fontSet(const QString &brand);
    // The visible text form of a link: no scheme, no "//", no trailing slash.
    static QString linkWithoutScheme(const QString &link);

    static int m_scaleValue;
    static bool m_classicView;
    static bool m_initialSetup;

signals:
    void languageChanged();

private:
    Env();
};
