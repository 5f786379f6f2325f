#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The lines of the log, oldest first, for the log window.
class LogListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCountProperty NOTIFY countChanged)

public:
    enum Roles
    {
        Id = Qt::UserRole,
        Text,
    };

    explicit LogListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void appendLines(const QStringList &lines);
    Q_INVOKABLE QString get(int index) const;

public slots:
    void appendLine(const QString &line);
    // Adds " yyyy-MM-dd hh:mm:ss<TAB>line" with the current local time.
    void appendLineFormatted(const QString &line);

signals:
    void countChanged(int count);

private:
    int rowCountProperty() const { return m_lines.size(); }

    QStringList m_lines;
};
