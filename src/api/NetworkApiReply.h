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
    // The longest server message shown to the user; a longer one is cut and ends in "…".
    static constexpr int maxMessageLength = 300;

    NetworkApiReply(const QByteArray &body, int networkError, const QString &errorText,
                    QObject *parent = nullptr);

    bool hasNetworkError() const { return m_networkError != 0; }
    bool docIsValid() const { return !m_map.isEmpty(); }
    // True only when the member "success" is the JSON value true.
    bool success() const;
    QString message() const;
    int code() const;
    // Empty exactly when the request succeeded: no network error and success() true.
    // Otherwise the reason: the server's message, else the network error text, else
    // "Invalid reply" for a body that is no JSON object, else `noReason`.
    QString result(const QString &noReason) const;

private:
    void parse(const QByteArray &body);

    int m_networkError = 0;
    QString m_errorText;
    QVariantMap m_map;
};
