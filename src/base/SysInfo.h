#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Questions about the operating system, the processor and the installed version.
class SysInfo : public QObject
{
    Q_OBJECT

public:
    explicit SysInfo(QObject *parent = nullptr);

    Q_INVOKABLE static QString appName();
    Q_INVOKABLE static QString appVersion();
    Q_INVOKABLE static QString osName();
    Q_INVOKABLE static QString processorInfo();
    Q_INVOKABLE static QString userLanguage();
    Q_INVOKABLE static bool desktopSessionUbuntu();
    Q_INVOKABLE static bool runningOnLinux() { return true; }
    Q_INVOKABLE static bool runningOnWindows() { return false; }
    Q_INVOKABLE static bool runningOnMacOS() { return false; }

    // Installed version from the installer's component record beside the program;
    // empty when unknown. Cached once found.
    static QString currentAppVersion();
    static QString prettyProductName();
    static QString currentCpuArchitecture();

    // The version of the root package "com.vpnclient.root" in a component record;
    // empty when there is none or the document is malformed (logged).
    static QString versionFromComponents(const QByteArray &xml);
    // The processor model of a processor information text; empty when none.
    static QString processorModel(const QByteArray &cpuInfo);
};
