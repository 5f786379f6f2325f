// The editable list of address texts for split tunnelling; new addresses come first.
// Storing the list is the caller's business (list() and the general settings).
#pragma once

#include <QAbstractListModel>
#include <QStringList>

class SplitTunnelingListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ProxyRoles
    {
        Id = Qt::UserRole + 1,
        TextRole,
        ValueRole,
    };

    explicit SplitTunnelingListModel(const QStringList &addresses, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QStringList list() const { return m_addresses; }
    Q_INVOKABLE void addIpAddress(const QString &ipAddress);

private:
    bool validRow(const QModelIndex &index) const;

    QStringList m_addresses;
};
