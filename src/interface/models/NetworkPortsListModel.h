// One of the fixed port tables of the general settings as rows with a display text and a
// value; port 0 reads as the translated word for the automatic choice.
#pragma once

#include <QAbstractListModel>
#include <QList>

class NetworkPortsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ProxyRoles
    {
        Id = Qt::UserRole + 1,
        TextRole,
        ValueRole,
    };

    explicit NetworkPortsListModel(bool tcp, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const QList<quint16> m_ports;
};
