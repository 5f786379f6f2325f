// The DNS proxy controller as the interface sees it ("dnsProxy"): a threat report can be
// raised on demand.
#pragma once

#include <QObject>

class StandInDnsProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning CONSTANT)

public:
    explicit StandInDnsProxy(QObject *parent = nullptr);

    bool isRunning() const { return true; }
    Q_INVOKABLE void reportThreat(const QString &domain);

signals:
    void isRunningChanged(bool running);
    void newThreatDetected(QString domain);
};
