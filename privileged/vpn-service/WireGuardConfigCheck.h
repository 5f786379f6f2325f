// Decides whether a WireGuard configuration may be handed to wireguard-service: only the
// interface and peer keys that describe the tunnel, none of the hooks that run commands
// (PreUp, PostUp, PreDown, PostDown) nor SaveConfig.
#pragma once

#include <QByteArray>
#include <QString>

class WireGuardConfigCheck
{
public:
    // On refusal, error names the line number and the reason, never the text of the line.
    static bool check(const QByteArray &config, QString *error);
};
