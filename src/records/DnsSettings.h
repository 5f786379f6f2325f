#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// An ordered list of DNS server addresses as text, without empty entries.
class DnsSettings
{
public:
    DnsSettings() = default;
    explicit DnsSettings(const QString &address);
    DnsSettings(const QStringList &list, bool validate);
    DnsSettings(const DnsSettings &other) = default;
    DnsSettings &operator=(const DnsSettings &other);
    DnsSettings &operator=(const QStringList &list);
    bool operator==(const DnsSettings &other) const { return m_dnsList == other.m_dnsList; }

    QStringList dnsList() const { return m_dnsList; }
    // The entry at index, or an empty text when out of range.
    QString toString(int index) const;
    // The entries joined with ","; "none" for an empty list when noneIfEmpty is true.
    QString toCommaSeparatedString(bool noneIfEmpty) const;
    void append(const QString &address);
    void clear();
    // Keeps, in order, only the entries that are IPv4 or IPv6 addresses.
    void validate();
    // Not empty, and every entry an IPv4 or IPv6 address.
    bool isValid() const;

    static QString vpnDnsIPv4Predefined();
    static QString vpnDnsIPv6Predefined();

private:
    QStringList m_dnsList;
};

Q_DECLARE_METATYPE(DnsSettings)
