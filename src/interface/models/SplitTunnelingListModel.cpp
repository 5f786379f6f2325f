/*
 * Serves a list of address strings to views, one row each, with an id role (the row number) and
 * two roles that both give the address. Rows can be edited through Qt::EditRole, and new addresses
 * go in at the top, with duplicates ignored.
 */
#include "interface/models/SplitTunnelingListModel.h"

SplitTunnelingListModel::SplitTunnelingListModel(const QStringList &addresses, QObject *parent)
    : QAbstractListModel(parent), m_addresses(addresses)
{
    setObjectName(QStringLiteral("SplitTunnelingListModel"));
}

bool SplitTunnelingListModel::validRow(const QModelIndex &index) const
{
    // index.isValid already keeps the row non-negative, so only the upper bound needs checking.
    return index.isValid() && index.model() == this && !index.parent().isValid() &&
           index.row() < m_addresses.size();
}

int SplitTunnelingListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_addresses.size();
}

QVariant SplitTunnelingListModel::data(const QModelIndex &index, int role) const
{
    // Qt's own roles carry typed values that views read: a text would be misread there.
    if (role < Qt::UserRole)
        return {};
    // An invalid index for a custom role gets the text "Undefined" instead of an empty value.
    if (!validRow(index))
        return QStringLiteral("Undefined");
    switch (role) {
    case Id:
        return index.row();
    case TextRole:
    case ValueRole:
        return m_addresses.at(index.row());
    default:
        return QStringLiteral("Undefined");
    }
}

bool SplitTunnelingListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!validRow(index) || role != Qt::EditRole)
        return false;
    m_addresses[index.row()] = value.toString();
    // Only the edit role is named as changed, although the text and value roles read the same
    // string.
    emit dataChanged(index, index, {Qt::EditRole});
    return true;
}

Qt::ItemFlags SplitTunnelingListModel::flags(const QModelIndex &index) const
{
    if (!validRow(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> SplitTunnelingListModel::roleNames() const
{
    static const QHash<int, QByteArray> names = {
        {Id, "id"}, {TextRole, "text"}, {ValueRole, "value"}};
    return names;
}

void SplitTunnelingListModel::addIpAddress(const QString &ipAddress)
{
    // The comparison is exact, so addresses that differ only in case are both kept.
    if (m_addresses.contains(ipAddress))
        return;
    // Row 0 matches the prepend below.
    beginInsertRows(QModelIndex(), 0, 0);
    m_addresses.prepend(ipAddress);
    endInsertRows();
}
