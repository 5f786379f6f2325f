// One network interface usable for OpenVPN tunnels.
#pragma once

#include <QString>

// Pairs an interface id with its name. A default-built one has id 0, and it counts as invalid, as
// does any id below 1.
class OpenVpnInterfaceInfo
{
public:
    OpenVpnInterfaceInfo() = default;
    OpenVpnInterfaceInfo(int id, const QString &name) : m_id(id), m_name(name) {}

    int id() const { return m_id; }
    QString name() const { return m_name; }
    bool isValid() const { return m_id > 0; }

private:
    int m_id = 0;
    QString m_name;
};
