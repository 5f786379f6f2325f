/*
 * Serves each theme property to the editor's views through named roles, and hides rows whose
 * sections do not include the current section name. Edits come in through
 * updateCurrentThemeProperty, which writes the stored value, signals the changed row and passes
 * the property on through themePropertyChanged. An accent colour edit then does the same for each
 * id in accentRelatedIds.
 */
#include "interface/theme/ThemeListModel.h"

ThemeListModel::ThemeListModel(QObject *parent) : ThemePropertyListModel(parent)
{
    setObjectName(QStringLiteral("ThemeListModel"));
}

QVariant ThemeListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or a row past the end yields an empty QVariant, which views read as no
    // value.
    if (!index.isValid() || index.row() >= m_properties.size())
        return {};
    const ThemeProperty &property = m_properties.at(index.row());
    switch (role) {
    case IdRole:
    case ThemePropertyIdRole:
        return property.id();
    case ThemePropertyDataRole:
        // The value goes out as text whatever its type, so a Bool value reads as "true" or
        // "false".
        return property.data().toString();
    case ThemePropertyDataTypeStringRole:
        return property.dataTypeString();
    case ThemePropertyToolTipRole:
        return property.toolTip();
    case VisibleRole:
        // Compares against the section texts. A property with only SwitchSection set shows when
        // the current name is "Switch". No section text is empty, so an empty name hides every
        // row.
        return property.sections().contains(m_currentSectionName);
    default:
        return {};
    }
}

QHash<int, QByteArray> ThemeListModel::roleNames() const
{
    return {{IdRole, "Id"},
            {ThemePropertyIdRole, "ThemePropertyId"},
            {ThemePropertyDataRole, "ThemePropertyData"},
            {ThemePropertyDataTypeStringRole, "ThemePropertyDataTypeString"},
            {ThemePropertyToolTipRole, "ThemePropertyToolTip"},
            {VisibleRole, "Visible"}};
}

void ThemeListModel::setCurrentSectionName(const QString &name)
{
    m_currentSectionName = name;
    // Every row's VisibleRole may flip with the name, so all rows are reported as changed. The
    // signal fires even when the name is the same as before.
    notifyAllRows();
    emit currentSectionNameChanged(name);
}

const QStringList &ThemeListModel::accentRelatedIds()
{
    static const QStringList ids = {"menuItemSwitchBackgroundColorChecked",
                                    "radioButtonSelectedColor",
                                    "selectionColor",
                                    "switchBackgroundColor",
                                    "switchBackgroundColorChecked",
                                    "tabSelectedColor",
                                    "vpnConnectionButtonConnectedStateColor1"};
    return ids;
}

void ThemeListModel::updateCurrentThemeProperty(const QString &id, const QVariant &data)
{
    const int row = ThemeProperty::findThemePropertyIndexById(m_properties, id);
    // Unknown ids and unchanged values stop here, so no signal fires for them. An unchanged accent
    // colour also leaves the related colours as they are.
    if (row < 0 || m_properties.at(row).data() == data)
        return;
    m_properties[row].setData(data);
    emit dataChanged(index(row), index(row));
    emit themePropertyChanged(m_properties.at(row));
    if (id == QLatin1String("accentColor")) {
        // None of the related ids is accentColor, so the recursion goes one level deep. Each
        // related colour takes the accent value and emits its own signals.
        for (const QString &related : accentRelatedIds())
            updateCurrentThemeProperty(related, data);
    }
}
