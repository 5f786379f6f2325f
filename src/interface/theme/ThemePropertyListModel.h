// The part the theme editor's property and section lists share: a list of theme
// properties that can be replaced, refreshed in place and cut, and `isEmpty`.
#pragma once

#include "interface/theme/ThemeProperty.h"

#include <QAbstractListModel>
#include <QList>

class ThemePropertyListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    explicit ThemePropertyListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // True when the model HAS rows: the views show their list while it is true.
    bool isEmpty() const { return !m_properties.isEmpty(); }
    QList<ThemeProperty> properties() const { return m_properties; }

    // Replaces all rows.
    void setThemeProperies(const QList<ThemeProperty> &list);
    // Refreshes the values of a list of the same length; a list of another length is
    // refused (and logged), since the rows must stay the same.
    void updateThemeProperies(const QList<ThemeProperty> &list);

signals:
    void isEmptyChanged(bool empty);

protected:
    void notifyAllRows();

    QList<ThemeProperty> m_properties;
};
