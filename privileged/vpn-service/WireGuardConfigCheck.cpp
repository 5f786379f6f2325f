/*
 * Screens a WireGuard configuration before it is passed on. ConfigText::splitLines turns the bytes
 * into lines. Each trimmed line is then skipped when blank or starting with #, switches the
 * section when it is an [Interface] or [Peer] header in any letter case, or must be a letters-only
 * key followed by = whose lowercased name is listed for the current section. The first failing
 * line ends the check with its one-based number and a fixed reason.
 */
#include "WireGuardConfigCheck.h"

#include "ConfigText.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

bool WireGuardConfigCheck::check(const QByteArray &config, QString *error)
{
    static const QSet<QString> interfaceKeys{QStringLiteral("privatekey"),
                                             QStringLiteral("address"), QStringLiteral("dns"),
                                             QStringLiteral("mtu"), QStringLiteral("listenport")};
    static const QSet<QString> peerKeys{QStringLiteral("publickey"), QStringLiteral("presharedkey"),
                                        QStringLiteral("allowedips"), QStringLiteral("endpoint"),
                                        QStringLiteral("persistentkeepalive")};
    // Keys are letters only, so a header such as [Foo] or a key holding digits fails here as a
    // malformed line.
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z]+)\\s*=(.*)$"));
    enum class Section
    {
        None,
        Interface,
        Peer
    } section = Section::None;
    QList<QByteArray> lines;
    if (!ConfigText::splitLines(config, &lines, error))
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.compare(QLatin1String("[Interface]"), Qt::CaseInsensitive) == 0) {
            section = Section::Interface;
            continue;
        }
        if (line.compare(QLatin1String("[Peer]"), Qt::CaseInsensitive) == 0) {
            section = Section::Peer;
            continue;
        }
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            *error = QStringLiteral("line %1: malformed line").arg(number);
            return false;
        }
        const QString key = match.captured(1).toLower();
        // Before any header the section is None, so every key there is refused; PostUp becomes
        // postup, which neither set lists.
        const bool allowed = (section == Section::Interface && interfaceKeys.contains(key)) ||
                             (section == Section::Peer && peerKeys.contains(key));
        if (!allowed) {
            *error = QStringLiteral("line %1: setting not allowed").arg(number);
            return false;
        }
    }
    return true;
}
