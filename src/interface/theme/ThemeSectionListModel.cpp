/*
 * Serves the section entries to the editor through three roles, reusing the shared property list.
 * Unlike the property list, it has no visibility filter.
 */
#include "interface/theme/ThemeSectionListModel.h"

ThemeSectionListModel::ThemeSectionListModel(QObject *parent) : ThemePropertyListModel(parent)
{
    setObjectName(QStringLiteral("ThemeSectionListModel"));
}

QVariant ThemeSectionListModel::data(const QModelIndex &index, int role) const
{
    // An invalid or out-of-range index yields an empty QVariant.
    if (!index.isValid() || index.row() >= m_properties.size())
        return {};
    const ThemeProperty &property = m_properties.at(index.row());
    switch (role) {
    case IdRole:
    case ThemeSectionIdRole:
        return property.id();
    case ThemeSectionDataRole:
        // The section's value is handed out as text.
        return property.data().toString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ThemeSectionListModel::roleNames() const
{
    return {{IdRole, "Id"},
            {ThemeSectionIdRole, "ThemeSectionId"},
            {ThemeSectionDataRole, "ThemeSectionData"}};
}
