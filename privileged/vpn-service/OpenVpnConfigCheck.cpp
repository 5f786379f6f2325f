#include "OpenVpnConfigCheck.h"

#include "common/ConfigText.h"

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

} // namespace

bool OpenVpnConfigCheck::check(const QByteArray &config, quint16 managementPort, QString *error)
{
    static const QRegularExpression name(QStringLiteral("^[a-z][a-z0-9-]*$"));
    static const QRegularExpression blockStart(QStringLiteral("^<([a-z0-9-]+)>$"));
    QList<QByteArray> lines;
    if (!ConfigText::splitLines(config, &lines, error))
        return false;
    QString openBlock;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = QString::fromUtf8(lines.at(i));
        if (!openBlock.isEmpty()) {
            // openvpn ends an inline block at the first line that begins with its end tag.
            if (line.startsWith(QStringLiteral("</%1>").arg(openBlock))) {
                if (line.trimmed() != QStringLiteral("</%1>").arg(openBlock)) {
                    *error = lineError(number, QStringLiteral("text after the end of a block"));
                    return false;
                }
                openBlock.clear();
            }
            continue;
        }
        QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
            trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1String("--")))
            trimmed = trimmed.mid(2);
        const QStringList words = trimmed.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString directive = words.constFirst();

        const QRegularExpressionMatch block = blockStart.match(directive);
        if (block.hasMatch() && words.size() == 1) {
            if (!inlineDirectives().contains(block.captured(1))) {
                *error = lineError(number, QStringLiteral("inline block not allowed"));
                return false;
            }
            openBlock = block.captured(1);
            continue;
        }
        if (!name.match(directive).hasMatch()) {
            *error = lineError(number, QStringLiteral("malformed directive"));
            return false;
        }
        if (inlineDirectives().contains(directive)) {
            if (words.size() < 2 || words.at(1) != QLatin1String("[inline]")) {
                *error = lineError(number, QStringLiteral("keys and certificates must be inline"));
                return false;
            }
            continue;
        }
        if (!allowedDirectives().contains(directive)) {
            *error = lineError(number, QStringLiteral("directive not allowed"));
            return false;
        }
        if (directive == QLatin1String("auth-user-pass") && words.size() > 1) {
            *error = lineError(number, QStringLiteral("auth-user-pass must not name a file"));
            return false;
        }
        if (directive == QLatin1String("script-security") &&
            (words.size() != 2 ||
             (words.at(1) != QLatin1String("0") && words.at(1) != QLatin1String("1")))) {
            *error = lineError(number, QStringLiteral("script-security above 1"));
            return false;
        }
        if (directive == QLatin1String("management") &&
            (words.size() != 3 || words.at(1) != QLatin1String("127.0.0.1") ||
             words.at(2) != QString::number(managementPort))) {
            *error = lineError(number, QStringLiteral("management differs from the command line"));
            return false;
        }
    }
    if (!openBlock.isEmpty()) {
        *error = QStringLiteral("inline block not closed");
        return false;
    }
    return true;
}
