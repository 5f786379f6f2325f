// Checks at start that the desktop and the installation can run the program, and names the
// system packages that are missing.
#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <functional>

class Installation : public QObject
{
    Q_OBJECT

public:
    explicit Installation(QObject *parent = nullptr);

    bool isValid() const { return m_lastError.isEmpty(); }
    QString lastError() const { return m_lastError; }

    // " Please install ... via 'sudo apt-get install ...'", or empty for no packages.
    static QString howToInstallLinuxWireGuardPackages(const QStringList &packages);

    // Program -> package that provides it, walked in key order: the system programs the
    // client itself runs that a Debian system may lack.
    static QMap<QString, QString> requiredPrograms();
    // The files of the application folder that the client and vpn-service run, relative
    // to that folder. The installer's maintenance tool is not among them: installations
    // without it get their updates from the package manager.
    static QStringList requiredFiles();
    // The required files that are missing below applicationDir.
    static QStringList missingFiles(const QString &applicationDir);
    // The packages of the required programs for which `exists` answers false.
    static QStringList missingPackages(const std::function<bool(const QString &)> &exists);
    // The error text for missing packages (empty when none are missing).
    static QString missingPackagesError(const QStringList &packages);

private:
    void check();

    QString m_lastError;
};
