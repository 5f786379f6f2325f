// Collects the log lines written while it lives (and still passes them on).
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    // With passOn false the lines go nowhere else (the log file stays as it is).
    explicit LogCapture(bool passOn = true) : m_passOn(passOn)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QStringList lines(QtMsgType type) const
    {
        QStringList result;
        for (const auto &line : m_lines) {
            if (line.first == type)
                result.append(line.second);
        }
        return result;
    }
    QStringList warnings() const { return lines(QtWarningMsg); }
    QStringList infos() const { return lines(QtInfoMsg); }
    QStringList criticals() const { return lines(QtCriticalMsg); }
    QStringList all() const
    {
        QStringList result;
        for (const auto &line : m_lines)
            result.append(line.second);
        return result;
    }
    // Whether a line is exactly text.
    bool contains(const QString &text) const { return all().contains(text); }
    // Whether a line holds text anywhere.
    bool containsText(const QString &text) const
    {
        for (const auto &line : m_lines) {
            if (line.second.contains(text))
                return true;
        }
        return false;
    }
    int count(const QString &text) const { return all().count(text); }
    // How many lines hold text anywhere.
    int countText(const QString &text) const
    {
        int n = 0;
        for (const auto &line : m_lines)
            n += line.second.contains(text) ? 1 : 0;
        return n;
    }
    void clear() { m_lines.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_current) {
            s_current->m_lines.append({type, text});
            if (s_current->m_passOn && s_current->m_previous)
                s_current->m_previous(type, context, text);
        }
    }

    QList<QPair<QtMsgType, QString>> m_lines;
    bool m_passOn = true;
    QtMessageHandler m_previous = nullptr;
    static inline LogCapture *s_current = nullptr;
};
