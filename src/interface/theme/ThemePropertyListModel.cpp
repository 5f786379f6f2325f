/*
 * Keeps the flat list of properties behind the theme list models and tells attached views of every
 * change through Qt's begin/end calls and dataChanged. The derived models read m_properties
 * directly in their data() methods.
 */
#include "interface/theme/ThemePropertyListModel.h"

#include "base/Log.h"

#include <QtDebug>

ThemePropertyListModel::ThemePropertyListModel(QObject *parent) : QAbstractListModel(parent) {}

int ThemePropertyListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invisible root has children.
    return parent.isValid() ? 0 : m_properties.size();
}

bool ThemePropertyListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Example: with 4 rows, row 2 with count 3 would reach row 5, so it is refused.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_properties.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_properties.erase(m_properties.begin() + row, m_properties.begin() + row + count);
    endRemoveRows();
    emit isEmptyChanged(isEmpty());
    return true;
}

void ThemePropertyListModel::setThemeProperies(const QList<ThemeProperty> &list)
{
    // Removal and insertion are reported as separate steps so views keep their row counts in step
    // with each call. An empty old or new list skips its step, because the begin calls need a last
    // row no lower than the first.
    if (!m_properties.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_properties.size() - 1);
        m_properties.clear();
        endRemoveRows();
    }
    if (!list.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, list.size() - 1);
        m_properties = list;
        endInsertRows();
    }
    emit isEmptyChanged(isEmpty());
}

void ThemePropertyListModel::updateThemeProperies(const QList<ThemeProperty> &list)
{
    if (list == m_properties)
        return;
    // Only a list of the same length is accepted, so each row keeps its place and one dataChanged
    // covers them all.
    if (list.size() != m_properties.size()) {
        Log::critical(this) << "Cannot set theme properties, internal error";
        return;
    }
    m_properties = list;
    notifyAllRows();
}

void ThemePropertyListModel::notifyAllRows()
{
    // With no rows, index(-1) would be invalid, so nothing is sent.
    if (!m_properties.isEmpty())
        emit dataChanged(index(0), index(m_properties.size() - 1));
}
