// The network interfaces usable for tunnels (on Linux one fixed entry), and the start-up
// log line naming the supported protocols.
#pragma once

#include "vpn/OpenVpnInterfaceInfo.h"

#include <QList>
#include <QObject>

class VpnInterfaceInfo : public QObject
{
    Q_OBJECT

public:
    explicit VpnInterfaceInfo(QObject *parent = nullptr);

    void refresh(bool openVpnOnly);
    QList<OpenVpnInterfaceInfo> list() const { return m_list; }
    bool isEmpty() const { return m_list.isEmpty(); }
    QString networkInterfacesFilterToString() const;
    void print() const;

private:
    bool m_openVpnOnly = true;
    QList<OpenVpnInterfaceInfo> m_list;
};
