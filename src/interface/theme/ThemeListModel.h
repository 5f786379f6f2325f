// The theme editor's property list: every property of the theme with its value, and
// whether it belongs to the section chosen in the editor.
#pragma once

#include "interface/theme/ThemePropertyListModel.h"

class ThemeListModel : public ThemePropertyListModel
{
    Q_OBJECT
    Q_PROPERTY(QString currentSectionName READ currentSectionName WRITE setCurrentSectionName NOTIFY
                   currentSectionNameChanged)

public:
    enum Roles
    {
        IdRole = Qt::UserRole,
        ThemePropertyIdRole,
        ThemePropertyDataRole,
        ThemePropertyDataTypeStringRole,
        ThemePropertyToolTipRole,
        VisibleRole,
    };

    explicit ThemeListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString currentSectionName() const { return m_currentSectionName; }
    void setCurrentSectionName(const QString &name);

    // Stores the new data of a property; a change of the accent colour also changes the
    // colours that follow it.
    Q_INVOKABLE void updateCurrentThemeProperty(const QString &id, const QVariant &data);

    static const QStringList &accentRelatedIds();

signals:
    void currentSectionNameChanged(QString name);
    void themePropertyChanged(const ThemeProperty &property);

private:
    QString m_currentSectionName;
};
