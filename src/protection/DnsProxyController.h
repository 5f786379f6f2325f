#pragma once

#include <QObject>

class DnsProxyWatcher;

// Watches the filtering DNS proxy while it runs and reports every name it refuses as a
// threat.
class DnsProxyController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)

public:
    explicit DnsProxyController(QObject *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const;

signals:
    void isRunningChanged(bool running);
    void newThreatDetected(QString domain);

protected slots:
    void onDnsProxyWatcherNewLine(QString line);
    void onDnsProxyWatcherNewThreatDetected(QString domain);

protected:
    // Whether the proxy process runs; a separate step so tests can stand in for it.
    virtual bool proxyIsRunning() const;

private:
    DnsProxyWatcher *m_dnsProxyWatcher = nullptr;
};
