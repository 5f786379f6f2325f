/*
 * Parses and checks a restricted WireGuard configuration into fields, and renders those fields
 * back as text for wg setconf. load reads the file through SecurePath and passes the bytes to
 * parse. parse resets the object and strips comments. It sends header lines to parseSection and
 * key-value lines to parseEntry, which passes each value to a parser for its key. At the end,
 * checkComplete demands every required field. Section counters and the list of seen keys are
 * object state, which is why parse starts from a fresh instance.
 */
#include "common/WireGuardConfigFile.h"

#include "common/ConfigText.h"
#include "common/NumericAddress.h"
#include "common/SecurePath.h"

#include <QRegularExpression>

bool WireGuardConfigFile::load(const QString &path, QString *error)
{
    QByteArray text;
    uid_t owner = 0;
    QString fileError;
    if (!SecurePath::readFile(path, maxFileSize, &text, &owner, &fileError)) {
        *error = QStringLiteral("configuration file refused: %1").arg(fileError);
        return false;
    }
    return parse(text, error);
}

bool WireGuardConfigFile::isValidKey(const QByteArray &base64)
{
    // A 32-byte key is 43 base64 characters plus '='. The 43rd character carries the last 4 key
    // bits and 2 zero bits, so its index must be a multiple of 4, which gives the 16 listed
    // characters. \z also refuses a trailing newline.
    static const QRegularExpression shape(
        QStringLiteral("^[A-Za-z0-9+/]{42}[AEIMQUYcgkosw048]=\\z"));
    return shape.match(QString::fromLatin1(base64)).hasMatch();
}

bool WireGuardConfigFile::parse(const QByteArray &text, QString *error)
{
    *this = WireGuardConfigFile();
    QList<QByteArray> lines;
    if (!ConfigText::splitLines(text, &lines, error))
        return false;
    Section section = Section::None;
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray line = lines.at(number - 1);
        // Everything after the first '#' is dropped. No accepted value can hold '#', since keys
        // are base64 and the other values are addresses, ranges and host names.
        const int hash = line.indexOf('#');
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        QString lineError;
        // Lines starting with '[' are headers; any other line belongs to the current section.
        // Before the first header the section is None, and parseEntry refuses every key there.
        const bool ok = line.startsWith('[') ? parseSection(line, &section, &lineError)
                                             : parseEntry(section, line, &lineError);
        if (!ok) {
            *error = QStringLiteral("line %1: %2").arg(number).arg(lineError);
            return false;
        }
    }
    return checkComplete(error);
}

bool WireGuardConfigFile::parseSection(const QByteArray &line, Section *section, QString *error)
{
    if (line == "[Interface]") {
        *section = Section::Interface;
        ++m_interfaces;
    } else if (line == "[Peer]") {
        *section = Section::Peer;
        ++m_peers;
    } else {
        *error = QStringLiteral("unknown section");
        return false;
    }
    // Checked right after counting, so a second [Peer] is refused at its own header line.
    if (m_interfaces > 1 || m_peers > 1) {
        *error = QStringLiteral("only one interface and one peer are allowed");
        return false;
    }
    return true;
}

bool WireGuardConfigFile::parseEntry(Section section, const QByteArray &line, QString *error)
{
    const int equals = line.indexOf('=');
    // equals <= 0 also refuses a line that starts with '=', which would give an empty key.
    if (equals <= 0) {
        *error = QStringLiteral("not a key = value line");
        return false;
    }
    const QString key = QString::fromLatin1(line.left(equals).trimmed());
    const QByteArray value = line.mid(equals + 1).trimmed();
    static const QStringList interfaceKeys{QStringLiteral("PrivateKey"), QStringLiteral("Address"),
                                           QStringLiteral("DNS")};
    static const QStringList peerKeys{QStringLiteral("PublicKey"), QStringLiteral("AllowedIPs"),
                                      QStringLiteral("Endpoint")};
    // A key counts only in its own section, so PublicKey under [Interface] is refused.
    const bool known = (section == Section::Interface && interfaceKeys.contains(key)) ||
                       (section == Section::Peer && peerKeys.contains(key));
    if (!known) {
        *error = QStringLiteral("setting not allowed");
        return false;
    }
    // One list covers both sections; this works because the interface keys and the peer keys do
    // not overlap.
    if (m_seenKeys.contains(key)) {
        *error = QStringLiteral("%1 given twice").arg(key);
        return false;
    }
    m_seenKeys << key;

    if (key == QLatin1String("PrivateKey") || key == QLatin1String("PublicKey")) {
        if (!isValidKey(value)) {
            *error = QStringLiteral("%1 is not a WireGuard key").arg(key);
            return false;
        }
        if (key == QLatin1String("PrivateKey"))
            m_privateKey = value;
        else
            m_publicKey = QString::fromLatin1(value);
        return true;
    }
    if (key == QLatin1String("Address")) {
        QHostAddress address;
        int bits = 0;
        if (!NumericAddress::parseNetwork(QString::fromLatin1(value), false, &address, &bits)) {
            *error = QStringLiteral("Address is not an IPv4 address with a prefix");
            return false;
        }
        m_address = QString::fromLatin1(value);
        return true;
    }
    if (key == QLatin1String("DNS"))
        return parseDns(value, error);
    if (key == QLatin1String("AllowedIPs"))
        return parseAllowedIps(value, error);
    return parseEndpoint(value, error);
}

bool WireGuardConfigFile::parseDns(const QByteArray &value, QString *error)
{
    for (const QByteArray &part : value.split(',')) {
        const QString server = QString::fromLatin1(part.trimmed());
        if (server.isEmpty())
            continue;
        QHostAddress address;
        if (!NumericAddress::parseHost(server, &address)) {
            *error = QStringLiteral("DNS holds something other than IP addresses");
            return false;
        }
        m_dns << address.toString();
    }
    return true;
}

bool WireGuardConfigFile::parseAllowedIps(const QByteArray &value, QString *error)
{
    // Empty parts are not skipped here; each part goes to parseNetwork as it is.
    for (const QByteArray &part : value.split(',')) {
        const QString network = QString::fromLatin1(part.trimmed());
        QHostAddress address;
        int bits = 0;
        if (!NumericAddress::parseNetwork(network, true, &address, &bits)) {
            *error = QStringLiteral("AllowedIPs holds something other than address ranges");
            return false;
        }
        m_allowedIps << network;
    }
    return true;
}

bool WireGuardConfigFile::parseEndpoint(const QByteArray &value, QString *error)
{
    static const QRegularExpression endpoint(
        QStringLiteral("^([A-Za-z0-9][A-Za-z0-9.-]{0,252}):([1-9][0-9]{0,4})\\z"));
    const QRegularExpressionMatch match = endpoint.match(QString::fromLatin1(value));
    const uint port = match.captured(2).toUInt();
    if (!match.hasMatch() || port > 65535) {
        *error = QStringLiteral("Endpoint is not HOST:PORT");
        return false;
    }
    m_endpointHost = match.captured(1);
    m_endpointPort = quint16(port);
    return true;
}

bool WireGuardConfigFile::checkComplete(QString *error) const
{
    // Zero sections are caught here; a second section was already refused in parseSection.
    if (m_interfaces != 1 || m_peers != 1) {
        *error = QStringLiteral("the configuration needs one [Interface] and one [Peer]");
        return false;
    }
    // DNS is the only setting that may be missing.
    if (m_privateKey.isEmpty() || m_address.isEmpty() || m_publicKey.isEmpty() ||
        m_allowedIps.isEmpty() || m_endpointHost.isEmpty()) {
        *error =
            QStringLiteral("PrivateKey, Address, PublicKey, AllowedIPs and Endpoint are required");
        return false;
    }
    return true;
}

QByteArray WireGuardConfigFile::wgSetconfText(const QString &endpointAddress) const
{
    const QString endpoint =
        endpointAddress.contains(QLatin1Char(':'))
            ? QStringLiteral("[%1]:%2").arg(endpointAddress).arg(m_endpointPort)
            : QStringLiteral("%1:%2").arg(endpointAddress).arg(m_endpointPort);
    QByteArray text;
    text += "[Interface]\nPrivateKey = " + m_privateKey + "\n\n";
    text += "[Peer]\nPublicKey = " + m_publicKey.toLatin1() + "\n";
    text += "AllowedIPs = " + m_allowedIps.join(QLatin1Char(',')).toLatin1() + "\n";
    text += "Endpoint = " + endpoint.toLatin1() + "\n";
    // Added every time, although the file grammar has no keepalive key.
    text += "PersistentKeepalive = 25\n";
    return text;
}
