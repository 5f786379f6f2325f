/*
 * Serves a fixed list of three strings, "Item 1" to "Item 3", to views as a flat list. Rows exist
 * only at the root, and data answers only the three custom roles that roleNames publishes.
 */
#include "interface/theme/SimpleListModel.h"

SimpleListModel::SimpleListModel(QObject *parent) : QAbstractListModel(parent)
{
    setObjectName(QStringLiteral("SimpleListModel"));
    for (int i = 1; i <= 3; ++i)
        m_items.append(QString("Item %1").arg(i));
}

int SimpleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant SimpleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    switch (role) {
    case IdRole:
    // Both id roles give the row number, 0 to 2, so "ItemId" and "Id" always hold the same value.
    case ItemIdRole:
        return index.row();
    case ItemDataRole:
        return m_items.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> SimpleListModel::roleNames() const
{
    return {{IdRole, "Id"}, {ItemIdRole, "ItemId"}, {ItemDataRole, "ItemData"}};
}
