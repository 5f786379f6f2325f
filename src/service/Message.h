#pragma once

#include <QString>

// One status line of the privileged service: "started:" or "finished:" followed by fields
// separated by ","; the second field is the status, the last the tag of the program. The
// service writes "started:RUN,STATUS,TAG" and "finished:RUN,CODE,TAG", where RUN numbers
// its runs (0: a start it refused, so no run exists).
class Message
{
public:
    Message() = default;
    explicit Message(const QString &line);

    static QString objectName() { return QStringLiteral("Message"); }

    QString tagName() const { return m_tagName; }
    int state() const { return m_state; }
    uint status() const { return m_status; }
    qint64 id() const { return m_id; }
    // The run number of the first field: noRun when the line has no such field (fewer than
    // three fields), badRun when it is not a plain decimal number.
    qint64 run() const { return m_run; }
    static constexpr qint64 noRun = -1;
    static constexpr qint64 badRun = -2;

    bool isValid() const { return m_state != 0; }
    bool isStarted() const { return m_state == 1; }
    bool isFinished() const { return m_state == 2; }

private:
    void copyFromString(const QString &line);
    void extractData(const QString &prefix, const QString &line, int state);

    QString m_tagName;
    int m_state = 0;
    uint m_status = 0;
    qint64 m_id = 0;
    qint64 m_run = noRun;
};
