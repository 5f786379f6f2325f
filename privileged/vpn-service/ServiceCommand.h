// One command of a client, read from one WebSocket text message:
//   init: connection
//   start: "PROGRAM" "ARG" ...     (every word in double quotes, one blank between words)
//   start: <kill TAG>
//   stop: <TAG>
#pragma once

#include <QString>
#include <QStringList>

class ServiceCommand
{
public:
    enum class Type
    {
        Invalid,
        Init,
        Start,
        Kill,
        Stop
    };

    static const int maxLength = 8192;
    static const int maxWords = 32;

    static ServiceCommand parse(const QString &text);

    Type type() const { return m_type; }
    // Start: the program path followed by its arguments, quotes removed.
    QStringList words() const { return m_words; }
    // Kill and stop: the tag; start (also a refused one): the program's file name when it
    // can be read safely, so that the refusal can name it.
    QString tag() const { return m_tag; }
    // Why an invalid command was refused.
    QString error() const { return m_error; }
    // True when the text was meant as a start command (a refusal then gets a started line).
    bool isStartRequest() const { return m_startRequest; }

    // The file name part of a path when it is fit to be sent back as a tag.
    static QString tagOfPath(const QString &path);

private:
    Type m_type = Type::Invalid;
    QStringList m_words;
    QString m_tag;
    QString m_error;
    bool m_startRequest = false;
};
