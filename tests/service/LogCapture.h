// Collects the log lines of the program while a test runs (and passes them on).
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Captures every message, whatever its type, into one static list shared by all instances, and
// forwards each message to the handler installed before.
class LogCapture
{
public:
    LogCapture()
    {
        // Each new capture starts from an empty list, so lines logged earlier are lost.
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
        // The static copy lets the static handler forward, since it cannot reach the instance
        // member.
        previous() = m_previous;
    }
    // Restores the earlier handler; the lines stay in the static list until the next capture
    // clears it.
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    static QStringList &lines()
    {
        static QStringList list;
        return list;
    }
    bool contains(const QString &text) const
    {
        for (const QString &line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        lines().append(message);
        if (previous())
            previous()(type, context, message);
    }

    QtMessageHandler m_previous;
};
