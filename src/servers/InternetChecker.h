// Asks a web page over HTTPS and reports whether data came back.
#pragma once

#include <QObject>
#include <QString>

class QNetworkReply;

class InternetChecker : public QObject
{
    Q_OBJECT

public:
    explicit InternetChecker(QObject *parent = nullptr);

    Q_INVOKABLE void check(const QString &url);
    Q_INVOKABLE void check() { check(QString()); }
    static QString defaultUrl();

public slots:
    void onFinished(QNetworkReply *reply);
    int networkInterval() const { return 20000; }

signals:
    void requestFinished(bool online);
};
