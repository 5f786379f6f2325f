// Closes one network reply when it runs longer than its time-out.
#pragma once

#include <QObject>
#include <QTimer>

class QNetworkReply;

class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    static void set(QNetworkReply *reply, int milliseconds);

private slots:
    void onTimeout();

private:
    NetworkReplyTimeout(QNetworkReply *reply, int milliseconds);

    QTimer m_timer;
};
