// Three sample rows for the theme editor's preview of a list.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

class SimpleListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    enum Roles
    {
        IdRole = Qt::UserRole,
        ItemIdRole,
        ItemDataRole,
    };

    explicit SimpleListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // True when the model HAS rows: the views show their list while it is true.
    bool isEmpty() const { return !m_items.isEmpty(); }

signals:
    void isEmptyChanged(bool empty);

private:
    QStringList m_items;
};
