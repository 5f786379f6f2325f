// The theme editor's list of sections.
#pragma once

#include "interface/theme/ThemePropertyListModel.h"

class ThemeSectionListModel : public ThemePropertyListModel
{
    Q_OBJECT

public:
    // IdRole and ThemeSectionIdRole both give the property id. The values start at Qt::UserRole so
    // they stay clear of Qt's own roles.
    enum Roles
    {
        IdRole = Qt::UserRole,
        ThemeSectionIdRole,
        ThemeSectionDataRole,
    };

    explicit ThemeSectionListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};
