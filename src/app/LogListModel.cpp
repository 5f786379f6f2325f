/*
 * Keeps log lines in a flat list model for QML, with an id role that is the row number and a text
 * role that is the line. Lines are only ever appended, each inside begin and end insert calls and
 * followed by countChanged with the new size.
 */
#include "app/LogListModel.h"

#include <QDateTime>

LogListModel::LogListModel(QObject *parent) : QAbstractListModel(parent)
{
    setObjectName(QStringLiteral("LogListModel"));
}

int LogListModel::rowCount(const QModelIndex &parent) const
{
    // Child indexes have no rows, as in any flat list.
    return parent.isValid() ? 0 : m_lines.size();
}

QVariant LogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_lines.size())
        return QVariant();
    switch (role) {
    case Id:
        return index.row();
    case Text:
        return m_lines.at(index.row());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LogListModel::roleNames() const
{
    return {{Id, QByteArrayLiteral("id")}, {Text, QByteArrayLiteral("text")}};
}

void LogListModel::appendLine(const QString &line)
{
    const int row = m_lines.size();
    beginInsertRows(QModelIndex(), row, row);
    m_lines.append(line);
    endInsertRows();
    emit countChanged(m_lines.size());
}

void LogListModel::appendLineFormatted(const QString &line)
{
    // Example: the line x becomes a space, the local time as yyyy-MM-dd hh:mm:ss, a tab, then x.
    appendLine(QLatin1Char(' ') +
               QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
               QLatin1Char('\t') + line);
}

void LogListModel::appendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        appendLine(line);
}

QString LogListModel::get(int index) const
{
    // An index out of range gives an empty string.
    return m_lines.value(index);
}
