/*
 * Keeps DNS server addresses as an ordered text list. Single addresses pass through append, which
 * drops empty text; a whole list is taken as given unless the caller asks validate to filter it.
 * isValid checks without changing anything, while validate removes what fails the same
 * NetworkUtils address test.
 */
#include "records/DnsSettings.h"

#include "base/NetworkUtils.h"
#include "base/Utils.h"

DnsSettings::DnsSettings(const QString &address)
{
    append(address);
}

// With validate false the list is stored unchanged, empty entries included.
DnsSettings::DnsSettings(const QStringList &list, bool validate) : m_dnsList(list)
{
    if (validate)
        this->validate();
}

DnsSettings &DnsSettings::operator=(const DnsSettings &other)
{
    if (m_dnsList != other.m_dnsList)
        m_dnsList = other.m_dnsList;
    return *this;
}

DnsSettings &DnsSettings::operator=(const QStringList &list)
{
    if (m_dnsList != list)
        m_dnsList = list;
    return *this;
}

QString DnsSettings::toString(int index) const
{
    return m_dnsList.value(index);
}

QString DnsSettings::toCommaSeparatedString(bool noneIfEmpty) const
{
    // "none" is returned only when asked for and the list is empty; otherwise an empty list gives
    // an empty text.
    if (noneIfEmpty && m_dnsList.isEmpty())
        return QStringLiteral("none");
    return m_dnsList.join(Utils::strSep);
}

void DnsSettings::append(const QString &address)
{
    if (!address.isEmpty())
        m_dnsList.append(address);
}

void DnsSettings::clear()
{
    m_dnsList.clear();
}

void DnsSettings::validate()
{
    QStringList kept;
    for (const QString &entry : qAsConst(m_dnsList)) {
        if (NetworkUtils::isValidIpAddress(entry))
            kept.append(entry);
    }
    m_dnsList = kept;
}

bool DnsSettings::isValid() const
{
    if (m_dnsList.isEmpty())
        return false;
    for (const QString &entry : m_dnsList) {
        if (!NetworkUtils::isValidIpAddress(entry))
            return false;
    }
    return true;
}

QString DnsSettings::vpnDnsIPv4Predefined()
{
    return QStringLiteral("172.16.0.1");
}

QString DnsSettings::vpnDnsIPv6Predefined()
{
    return QStringLiteral("fd00:dead:beef:cafe::1");
}
