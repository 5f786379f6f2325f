/*
 * Owns heap copies of the connections appended to it and deletes them in clear and in the
 * destructor. For any index outside 0..size()-1, at returns one shared static empty connection, so
 * the reference it returns is always valid.
 */
#include "vpn/NetworkConnectionList.h"

const NetworkConnection NetworkConnectionList::m_defaultNetworkConnection;

NetworkConnectionList::NetworkConnectionList(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("NetworkConnectionList"));
}

NetworkConnectionList::~NetworkConnectionList()
{
    clear();
}

const NetworkConnection &NetworkConnectionList::at(int index) const
{
    if (index < 0 || index >= m_list.size())
        return m_defaultNetworkConnection;
    return *m_list.at(index);
}

void NetworkConnectionList::append(const NetworkConnection &connection)
{
    m_list.append(new NetworkConnection(connection));
}

void NetworkConnectionList::clear()
{
    qDeleteAll(m_list);
    m_list.clear();
}
