// Decides whether an openvpn configuration may be run as root and writes the text openvpn
// gets instead of the user's file: every directive must be on a list of directives that
// neither run programs or plugins nor read or write files named in the configuration;
// inline blocks are allowed only for keys and certificates. The text handed on is built
// from the parsed directives and block contents alone, in a form that openvpn's own reader
// splits exactly as this check did.
#pragma once

#include <QByteArray>
#include <QString>

class OpenVpnConfigCheck
{
public:
    // openvpn reads configuration and inline lines in pieces of 255 bytes, the line end
    // included: a longer line would reach it as two lines.
    static const int maxLineLength = 254;

    // managementPort is the port of the command line; a "management" directive in the
    // file must name exactly 127.0.0.1 and that port. On success, copy holds the text to
    // hand to openvpn. On refusal, error names the line number and the reason, never the
    // text of the line.
    static bool check(const QByteArray &config, quint16 managementPort, QByteArray *copy,
                      QString *error);
    static bool check(const QByteArray &config, quint16 managementPort, QString *error);
};
