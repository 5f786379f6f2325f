#pragma once

#include "protection/FileWatcher.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

// Follows the DNS proxy's two logs: every newly refused name becomes a threat report, the
// same name at most once within the repeat window; the proxy's own log lines are passed on.
class DnsProxyWatcher : public QObject
{
    Q_OBJECT

public:
    explicit DnsProxyWatcher(QObject *parent = nullptr);
    ~DnsProxyWatcher() override;

    bool isNewRecordInHash(const QString &name);

signals:
    void newLogLine(QString line);
    void newThreatDetected(QString domain);

protected slots:
    void onNewLogLine(QString line);
    void onNewThreatDetected(QString domain);

protected:
    virtual QDateTime currentDateTime() const;

private:
    int m_repeatWindow = 10;
    FileWatcher m_blockedNamesWatcher;
    FileWatcher m_logWatcher;
    QHash<QString, QDateTime> m_lastSeen;
};
