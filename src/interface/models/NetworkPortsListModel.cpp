/*
 * Lists the allowed TCP or UDP ports, chosen once at construction, as a flat model whose rows give
 * their position, a display text and the port as an int.
 */
#include "interface/models/NetworkPortsListModel.h"

#include "settings/GeneralSettings.h"

NetworkPortsListModel::NetworkPortsListModel(bool tcp, QObject *parent)
    : QAbstractListModel(parent),
      m_ports(tcp ? GeneralSettings::allowedTcpPorts() : GeneralSettings::allowedUdpPorts())
{
    setObjectName(QStringLiteral("NetworkPortsListModel"));
}

int NetworkPortsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_ports.size();
}

QVariant NetworkPortsListModel::data(const QModelIndex &index, int role) const
{
    // Qt's own roles carry typed values that views read: a text would be misread there.
    if (role < Qt::UserRole)
        return {};
    const QString undefined = QStringLiteral("Undefined");
    // Child indexes and rows past the table read as the text Undefined, not as an empty value.
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_ports.size())
        return undefined;
    const quint16 port = m_ports.at(index.row());
    switch (role) {
    case Id:
        return index.row();
    case TextRole:
        // Port 0 is the automatic choice: a table of 0 and 443 reads as the automatic-choice name
        // and "443".
        return port == 0 ? GeneralSettings::nameForAutoPortSelection() : QString::number(port);
    case ValueRole:
        return int(port);
    default:
        return undefined;
    }
}

QHash<int, QByteArray> NetworkPortsListModel::roleNames() const
{
    static const QHash<int, QByteArray> names = {
        {Id, "id"}, {TextRole, "text"}, {ValueRole, "value"}};
    return names;
}
