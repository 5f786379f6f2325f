// The interface utilities as the interface sees them ("uiUtils"): links and the log
// folder are recorded instead of opened; flags come from the real utilities.
#pragma once

#include <QObject>
#include <QStringList>

class StandInUiUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit StandInUiUtils(QObject *parent = nullptr);

    QStringList calls() const { return m_calls; }
    Q_INVOKABLE void clearCalls();

    Q_INVOKABLE bool openUrl(const QString &link);
    Q_INVOKABLE void openLogFolder();
    Q_INVOKABLE QString countryFlagSource(const QString &countryCode) const;

signals:
    void callsChanged();

private:
    QStringList m_calls;
};
