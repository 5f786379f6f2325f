#pragma once

#include <QString>

// Address texts as they travel through the program: server addresses from the feed, DNS
// lists, addresses the tunnel programs report. Static functions only.
class NetworkUtils
{
public:
    NetworkUtils() = delete;

    // A dotted quad: parses as an IPv4 host address and has exactly three dots, so short
    // forms such as "10.1" are refused.
    static bool isValidIPv4Address(const QString &text);
    static bool isValidIPv6Address(const QString &text);
    // IPv4 test, else IPv6 test.
    static bool isValidIpAddress(const QString &text);
    // The first dotted quad inside a longer text, or a null string when there is none.
    static QString containsIpAddress(const QString &text);
};
