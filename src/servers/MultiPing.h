// Measures the latency of many addresses at once (one NativePing each) and reports the
// results when the last one is in.
#pragma once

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
    void onPingFinished(bool success, unsigned int value);

private:
    QList<QPair<QString, NativePing *>> m_outstanding;
    QList<QPair<unsigned int, QString>> m_results;
    QStringList m_report;
};
