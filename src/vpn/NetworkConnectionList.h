// An ordered list of network connections, owned by the list.
#pragma once

#include "vpn/NetworkConnection.h"

#include <QList>
#include <QObject>

class NetworkConnectionList : public QObject
{
    Q_OBJECT

public:
    explicit NetworkConnectionList(QObject *parent = nullptr);
    ~NetworkConnectionList() override;

    int size() const { return m_list.size(); }
    // The connection at the position; the empty default connection outside the list.
    const NetworkConnection &operator[](int index) const { return at(index); }
    const NetworkConnection &at(int index) const;
    void append(const NetworkConnection &connection);
    void clear();

private:
    static const NetworkConnection m_defaultNetworkConnection;
    QList<NetworkConnection *> m_list;
};
