// Decides whether an openvpn configuration may be run as root: every directive must be on
// a list of directives that neither run programs or plugins nor read or write files named
// in the configuration; inline blocks are allowed only for keys and certificates.
#pragma once

#include <QByteArray>
#include <QString>

class OpenVpnConfigCheck
{
public:
    // managementPort is the port of the command line; a "management" directive in the
    // file must name exactly 127.0.0.1 and that port. On refusal, error names the line
    // number and the reason, never the text of the line.
    static bool check(const QByteArray &config, quint16 managementPort, QString *error);
};
