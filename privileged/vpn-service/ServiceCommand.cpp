/*
 * Turns one client text message into a typed command. Length and control characters are checked
 * first, then the fixed init text and the kill and stop patterns; anything else that starts with
 * the start prefix is split into double-quoted words. A start request's program tag is read before
 * any check, so even a refused start can be answered under that tag.
 */
#include "vpn-service/ServiceCommand.h"

#include <QRegularExpression>

namespace {

const QString startPrefix = QStringLiteral("start: ");
const QString stopPrefix = QStringLiteral("stop: ");

bool isTagText(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return tag.match(text).hasMatch();
}

} // namespace

QString ServiceCommand::tagOfPath(const QString &path)
{
    // lastIndexOf gives -1 without a slash, so the whole text is taken; "/opt/x/openvpn" gives
    // "openvpn", while a name with a blank or more than 64 characters gives an empty tag.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return isTagText(name) ? name : QString();
}

ServiceCommand ServiceCommand::parse(const QString &text)
{
    ServiceCommand command;
    command.m_startRequest = text.startsWith(startPrefix);
    if (command.m_startRequest && text.size() > startPrefix.size() + 1 &&
        text.at(startPrefix.size()) == QLatin1Char('"')) {
        const int end = text.indexOf(QLatin1Char('"'), startPrefix.size() + 1);
        if (end > 0)
            command.m_tag =
                tagOfPath(text.mid(startPrefix.size() + 1, end - startPrefix.size() - 1));
    }

    // maxLength counts UTF-16 units of the message.
    if (text.size() > maxLength) {
        command.m_error = QStringLiteral("message too long");
        return command;
    }
    // Tab and newline count as control characters too, so a message can never hold more than one
    // line.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            command.m_error = QStringLiteral("control character in message");
            return command;
        }
    }

    if (text == QLatin1String("init: connection")) {
        command.m_type = Type::Init;
        return command;
    }
    static const QRegularExpression kill(QStringLiteral("^start: <kill ([A-Za-z0-9._-]{1,64})>$"));
    static const QRegularExpression stop(QStringLiteral("^stop: <([A-Za-z0-9._-]{1,64})>$"));
    QRegularExpressionMatch match = kill.match(text);
    if (match.hasMatch()) {
        command.m_type = Type::Kill;
        command.m_tag = match.captured(1);
        // The kill form shares the start prefix; clearing the flag keeps it from being treated as
        // a program start.
        command.m_startRequest = false;
        return command;
    }
    match = stop.match(text);
    if (match.hasMatch()) {
        command.m_type = Type::Stop;
        command.m_tag = match.captured(1);
        return command;
    }
    if (!command.m_startRequest) {
        command.m_error = QStringLiteral("unknown command");
        return command;
    }

    // Words exactly as the client joins them: each in double quotes, one blank between.
    QStringList words;
    // A quote cannot be escaped, so no word holds a double quote, while an empty word "" is kept.
    // Example: start: "a" "b" yields the words a and b; a blank after the last quote, or two
    // blanks between words, is malformed quoting.
    int pos = startPrefix.size();
    while (true) {
        if (pos >= text.size() || text.at(pos) != QLatin1Char('"')) {
            command.m_error = QStringLiteral("malformed quoting");
            return command;
        }
        const int end = text.indexOf(QLatin1Char('"'), pos + 1);
        if (end < 0) {
            command.m_error = QStringLiteral("malformed quoting");
            return command;
        }
        words << text.mid(pos + 1, end - pos - 1);
        // The program path counts as one of the maxWords words.
        if (words.size() > maxWords) {
            command.m_error = QStringLiteral("too many arguments");
            return command;
        }
        pos = end + 1;
        if (pos == text.size())
            break;
        if (text.at(pos) != QLatin1Char(' ')) {
            command.m_error = QStringLiteral("malformed quoting");
            return command;
        }
        ++pos;
    }
    command.m_type = Type::Start;
    command.m_words = words;
    return command;
}
