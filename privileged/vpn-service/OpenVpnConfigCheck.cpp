#include "vpn-service/OpenVpnConfigCheck.h"

#include "common/ConfigText.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// Directives a client configuration may use. Left out on purpose, among others: every
// script hook (up, down, route-up, route-pre-down, ipchange, tls-verify, learn-address,
// client-connect, auth-user-pass-verify), plugin, log, log-append, status, writepid, cd,
// chroot, config, daemon, setenv, iproute, dev-node, replay-persist, askpass, engine,
// providers and anything that names a file.
const QSet<QString> &allowedDirectives()
{
    static const QSet<QString> set{QStringLiteral("client"),
                                   QStringLiteral("dev"),
                                   QStringLiteral("dev-type"),
                                   QStringLiteral("proto"),
                                   QStringLiteral("remote"),
                                   QStringLiteral("port"),
                                   QStringLiteral("rport"),
                                   QStringLiteral("nobind"),
                                   QStringLiteral("resolv-retry"),
                                   QStringLiteral("remote-random"),
                                   QStringLiteral("auth-user-pass"),
                                   QStringLiteral("auth-nocache"),
                                   QStringLiteral("auth-retry"),
                                   QStringLiteral("auth"),
                                   QStringLiteral("cipher"),
                                   QStringLiteral("data-ciphers"),
                                   QStringLiteral("data-ciphers-fallback"),
                                   QStringLiteral("tls-client"),
                                   QStringLiteral("tls-cipher"),
                                   QStringLiteral("tls-ciphersuites"),
                                   QStringLiteral("tls-version-min"),
                                   QStringLiteral("tls-version-max"),
                                   QStringLiteral("remote-cert-eku"),
                                   QStringLiteral("remote-cert-tls"),
                                   QStringLiteral("remote-cert-ku"),
                                   QStringLiteral("verify-x509-name"),
                                   QStringLiteral("key-direction"),
                                   QStringLiteral("persist-key"),
                                   QStringLiteral("persist-tun"),
                                   QStringLiteral("compress"),
                                   QStringLiteral("allow-compression"),
                                   QStringLiteral("comp-lzo"),
                                   QStringLiteral("verb"),
                                   QStringLiteral("mute"),
                                   QStringLiteral("mute-replay-warnings"),
                                   QStringLiteral("replay-window"),
                                   QStringLiteral("pull"),
                                   QStringLiteral("pull-filter"),
                                   QStringLiteral("route"),
                                   QStringLiteral("route-nopull"),
                                   QStringLiteral("dhcp-option"),
                                   QStringLiteral("redirect-gateway"),
                                   QStringLiteral("block-ipv6"),
                                   QStringLiteral("keepalive"),
                                   QStringLiteral("ping"),
                                   QStringLiteral("ping-restart"),
                                   QStringLiteral("ping-exit"),
                                   QStringLiteral("connect-retry"),
                                   QStringLiteral("connect-retry-max"),
                                   QStringLiteral("connect-timeout"),
                                   QStringLiteral("server-poll-timeout"),
                                   QStringLiteral("hand-window"),
                                   QStringLiteral("tls-timeout"),
                                   QStringLiteral("reneg-sec"),
                                   QStringLiteral("explicit-exit-notify"),
                                   QStringLiteral("tun-mtu"),
                                   QStringLiteral("mssfix"),
                                   QStringLiteral("fragment"),
                                   QStringLiteral("sndbuf"),
                                   QStringLiteral("rcvbuf"),
                                   QStringLiteral("float"),
                                   QStringLiteral("topology"),
                                   QStringLiteral("route-delay"),
                                   QStringLiteral("script-security"),
                                   QStringLiteral("management"),
                                   QStringLiteral("management-query-passwords"),
                                   QStringLiteral("management-client"),
                                   QStringLiteral("management-hold")};
    return set;
}

// Keys and certificates: allowed as inline blocks (or with the argument "[inline]").
const QSet<QString> &inlineDirectives()
{
    static const QSet<QString> set{QStringLiteral("ca"),          QStringLiteral("cert"),
                                   QStringLiteral("key"),         QStringLiteral("extra-certs"),
                                   QStringLiteral("tls-auth"),    QStringLiteral("tls-crypt"),
                                   QStringLiteral("tls-crypt-v2")};
    return set;
}

QString lineError(int line, const QString &reason)
{
    return QStringLiteral("line %1: %2").arg(line).arg(reason);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits a directive line into words the way openvpn does for the lines this check lets
// through: blanks separate words, a word in double or single quotes may hold blanks, and a
// word that begins with '#' or ';' starts a comment. Backslashes, quotes inside words,
// empty words and characters outside printable ASCII are refused, so that no reading of
// the line can differ from this one.
bool splitWords(const QByteArray &line, QList<QByteArray> *words, QString *reason)
{
    words->clear();
    int i = 0;
    const int n = line.size();
    while (true) {
        while (i < n && isBlank(line.at(i)))
            ++i;
        if (i >= n)
            return true;
        const char first = line.at(i);
        if (first == '#' || first == ';')
            return true;
        QByteArray word;
        if (first == '"' || first == '\'') {
            const int close = line.indexOf(first, i + 1);
            if (close < 0) {
                *reason = QStringLiteral("no closing quote");
                return false;
            }
            word = line.mid(i + 1, close - i - 1);
            i = close + 1;
            if (i < n && !isBlank(line.at(i))) {
                *reason = QStringLiteral("text right after a closing quote");
                return false;
            }
            if (word.isEmpty()) {
                *reason = QStringLiteral("empty word");
                return false;
            }
            // The copy writes the word in double quotes or none: a quote of the other kind
            // inside would start a new quoted word there.
            if (word.contains('"') || word.contains('\'')) {
                *reason = QStringLiteral("quote inside a word");
                return false;
            }
        } else {
            const int start = i;
            while (i < n && !isBlank(line.at(i)))
                ++i;
            word = line.mid(start, i - start);
            if (word.contains('"') || word.contains('\'')) {
                *reason = QStringLiteral("quote inside a word");
                return false;
            }
        }
        for (const char c : qAsConst(word)) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == '\\') {
                *reason = QStringLiteral("backslash");
                return false;
            }
            if (u > 0x7e || (u < 0x20 && c != '\t')) {
                *reason = QStringLiteral("character outside printable ASCII");
                return false;
            }
        }
        words->append(word);
    }
}

// One word as written into the copy: in double quotes when it holds a blank or would
// otherwise start a comment. Words never hold quotes or backslashes (splitWords).
QByteArray writtenWord(const QByteArray &word)
{
    const bool quote =
        word.contains(' ') || word.contains('\t') || word.startsWith('#') || word.startsWith(';');
    return quote ? '"' + word + '"' : word;
}

// A line inside an inline block: key or certificate text. No '<' or '>' (so no line
// can ever read as an end tag) and printable ASCII only.
bool isBlockContent(const QByteArray &line)
{
    for (const char c : line) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '<' || c == '>' || u > 0x7e || (u < 0x20 && c != '\t'))
            return false;
    }
    return true;
}

QByteArray leftTrimmed(const QByteArray &line)
{
    int i = 0;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    return line.mid(i);
}

} // namespace

bool OpenVpnConfigCheck::check(const QByteArray &config, quint16 managementPort, QString *error)
{
    QByteArray copy;
    return check(config, managementPort, &copy, error);
}

bool OpenVpnConfigCheck::check(const QByteArray &config, quint16 managementPort, QByteArray *copy,
                               QString *error)
{
    static const QRegularExpression name(QStringLiteral("^[a-z][a-z0-9-]*$"));
    static const QRegularExpression blockStart(QStringLiteral("^<([a-z0-9-]+)>$"));
    QList<QByteArray> lines;
    if (!ConfigText::splitLines(config, &lines, error))
        return false;
    // A file that ends with a line end has an empty last piece, which is no line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QByteArray out;
    QByteArray openBlock; // the end tag of the block being read, empty outside blocks
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QByteArray &line = lines.at(i);
        if (line.size() > maxLineLength) {
            *error =
                lineError(number, QStringLiteral("line longer than %1 bytes").arg(maxLineLength));
            return false;
        }
        if (!openBlock.isEmpty()) {
            // openvpn ends an inline block at the first line that begins with its end tag
            // after any blanks, whatever follows on that line.
            const QByteArray trimmed = leftTrimmed(line);
            if (trimmed.startsWith(openBlock)) {
                if (line.trimmed() != openBlock) {
                    *error = lineError(number, QStringLiteral("text after the end of a block"));
                    return false;
                }
                out += openBlock + '\n';
                openBlock.clear();
                continue;
            }
            if (!isBlockContent(line)) {
                *error = lineError(number, QStringLiteral("character not allowed in a block"));
                return false;
            }
            out += line + '\n';
            continue;
        }
        QList<QByteArray> words;
        QString reason;
        if (!splitWords(line, &words, &reason)) {
            *error = lineError(number, reason);
            return false;
        }
        if (words.isEmpty())
            continue;
        QString directive = QString::fromLatin1(words.constFirst());
        if (directive.startsWith(QLatin1String("--")))
            directive = directive.mid(2);

        const QRegularExpressionMatch block = blockStart.match(directive);
        if (block.hasMatch()) {
            if (words.size() != 1) {
                *error = lineError(number, QStringLiteral("text after the start of a block"));
                return false;
            }
            if (!inlineDirectives().contains(block.captured(1))) {
                *error = lineError(number, QStringLiteral("inline block not allowed"));
                return false;
            }
            out += directive.toLatin1() + '\n';
            openBlock = QStringLiteral("</%1>").arg(block.captured(1)).toLatin1();
            continue;
        }
        if (!name.match(directive).hasMatch()) {
            *error = lineError(number, QStringLiteral("malformed directive"));
            return false;
        }
        if (inlineDirectives().contains(directive)) {
            if (words.size() < 2 || words.at(1) != "[inline]") {
                *error = lineError(number, QStringLiteral("keys and certificates must be inline"));
                return false;
            }
        } else if (!allowedDirectives().contains(directive)) {
            *error = lineError(number, QStringLiteral("directive not allowed"));
            return false;
        }
        if (directive == QLatin1String("auth-user-pass") && words.size() > 1) {
            *error = lineError(number, QStringLiteral("auth-user-pass must not name a file"));
            return false;
        }
        if (directive == QLatin1String("script-security") &&
            (words.size() != 2 || (words.at(1) != "0" && words.at(1) != "1"))) {
            *error = lineError(number, QStringLiteral("script-security above 1"));
            return false;
        }
        if (directive == QLatin1String("management") &&
            (words.size() != 3 || words.at(1) != "127.0.0.1" ||
             words.at(2) != QByteArray::number(managementPort))) {
            *error = lineError(number, QStringLiteral("management differs from the command line"));
            return false;
        }
        QByteArray written = directive.toLatin1();
        for (int w = 1; w < words.size(); ++w)
            written += ' ' + writtenWord(words.at(w));
        if (written.size() > maxLineLength) {
            *error =
                lineError(number, QStringLiteral("line longer than %1 bytes").arg(maxLineLength));
            return false;
        }
        out += written + '\n';
    }
    if (!openBlock.isEmpty()) {
        *error = QStringLiteral("inline block not closed");
        return false;
    }
    *copy = out;
    return true;
}
