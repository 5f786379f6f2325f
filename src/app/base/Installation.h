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

    // Program -> package that provides it, walked in key order.
    static QMap<QString, QString> requiredPrograms();
    // The packages of the required programs for which `exists` answers false.
    static QStringList missingPackages(const std::function<bool(const QString &)> &exists);
    // The error text for missing packages (empty when none are missing).
    static QString missingPackagesError(const QStringList &packages);

private:
    void check();

    QString m_lastError;
};
