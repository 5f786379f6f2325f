// The JSON envelope of login and feedback replies ("success", "message", "code").
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

class NetworkApiReply : public QObject
{
    Q_OBJECT

public:
    NetworkApiReply(const QByteArray &body, int networkError, const QString &errorText,
                    QObject *parent = nullptr);

    bool hasNetworkError() const { return m_networkError != 0; }
    bool docIsValid() const { return !m_map.isEmpty(); }
    bool success() const;
    QString message() const;
    int code() const;
    QString result() const;

private:
    void parse(const QByteArray &body);

    int m_networkError = 0;
    QString m_errorText;
    QVariantMap m_map;
};
