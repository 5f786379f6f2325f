// Measures the latency of many addresses at once on one engine thread (NativePing) and
// reports the results when the last one is in.
#pragma once

#include "servers/PingWorker.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class NativePing;

class MultiPing : public QObject
{
    Q_OBJECT

public:
    static constexpr int requestTimeoutMs = 1000;
    static constexpr int requestCount = 1;

    explicit MultiPing(QObject *parent = nullptr);
    ~MultiPing() override;

    bool isIdle() const { return m_outstanding.isEmpty(); }

public slots:
    void sendRequest(const QStringList &list);
    void sendRequest(const QString &ip);

signals:
    void lastRequestFinished(QStringList data);
    void requestFinished(QString ip, ushort value);

private slots:
    void onPingFinished(const PingWorker::Results &results);

private:
    PingWorker::Request request(const QString &ip);
    NativePing *engine();

    NativePing *m_engine = nullptr;
    quint64 m_lastTicket = 0;
    // Outstanding measurements: ticket -> address.
    QHash<quint64, QString> m_outstanding;
    QList<QPair<unsigned int, QString>> m_results;
    QStringList m_report;
};
