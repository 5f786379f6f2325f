// Whether one tunnel technology can run on this machine, and why not when it cannot.
#pragma once

#include <QString>
#include <QStringList>

class ProtocolSupport
{
public:
    virtual ~ProtocolSupport();

    // Runs the check; the list names the drivers to look for (unused on Linux).
    virtual void initialize(const QStringList &drivers) = 0;

    QString errorMessage() const { return m_errorMessage; }
    bool isSupported() const { return m_supported; }
    bool initialized() const { return m_initialized; }
    QString moduleName() const { return m_moduleName; }
    QString driverName() const { return m_driverName; }

protected:
    QString m_driverName;
    QString m_errorMessage;
    QString m_moduleName;
    bool m_initialized = false;
    bool m_supported = false;
};
