/*
 * Puts the tunnel's nameserver lines into the resolver file and later writes the saved bytes back.
 * m_applied links the two, so a second apply or a restore without apply returns true and touches
 * nothing. Failures leave a fixed message in m_error and m_applied unchanged.
 */
#include "ResolverConfig.h"

#include <QFile>

ResolverConfig::ResolverConfig(const QString &path) : m_path(path) {}

bool ResolverConfig::apply(const QStringList &servers, const QString &interfaceName)
{
    // An empty server list counts as success without reading or writing the file.
    if (m_applied || servers.isEmpty())
        return true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read the resolver configuration");
        return false;
    }
    m_saved = file.readAll();
    file.close();
    QByteArray text = "# Written by wireguard-service for the tunnel " + interfaceName.toLatin1() +
                      "; the previous text comes back when the tunnel ends.\n";
    for (const QString &server : servers)
        text += "nameserver " + server.toLatin1() + "\n";
    if (!writeInPlace(text))
        return false;
    m_applied = true;
    return true;
}

bool ResolverConfig::restore()
{
    if (!m_applied)
        return true;
    if (!writeInPlace(m_saved))
        return false;
    m_applied = false;
    return true;
}

bool ResolverConfig::writeInPlace(const QByteArray &text)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = QStringLiteral("cannot write the resolver configuration");
        return false;
    }
    // A short write or a failed flush counts as failure, so apply leaves m_applied false.
    const bool ok = file.write(text) == text.size() && file.flush();
    file.close();
    if (!ok)
        m_error = QStringLiteral("cannot write the resolver configuration");
    return ok;
}
