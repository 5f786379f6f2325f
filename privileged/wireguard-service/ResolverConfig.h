// The system resolver configuration (/etc/resolv.conf) switched to the tunnel's DNS
// servers for the life of the tunnel and put back afterwards. The file is rewritten in
// place (never replaced), so a bind-mounted or linked resolv.conf keeps working.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ResolverConfig
{
public:
    explicit ResolverConfig(const QString &path = QStringLiteral("/etc/resolv.conf"));

    // Saves the current text and writes one nameserver line per address.
    bool apply(const QStringList &servers, const QString &interfaceName);
    // Writes the saved text back (only when apply changed the file); idempotent.
    bool restore();
    bool isApplied() const { return m_applied; }
    QString errorString() const { return m_error; }

private:
    bool writeInPlace(const QByteArray &text);

    QString m_path;
    QString m_error;
    QByteArray m_saved;
    bool m_applied = false;
};
