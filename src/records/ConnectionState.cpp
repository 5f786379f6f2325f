/*
 * Maps connection state numbers to text in two ways: stateToString gives fixed English text for
 * logs, optionally wrapped in single quotes, and stateToTrString gives translated display text
 * where the in-progress states carry an ellipsis and Error an exclamation mark. Both take a plain
 * int, so Unknown (7) and any number outside the enum fall to the same default text.
 */
#include "records/ConnectionState.h"

#include <QCoreApplication>
#include <QMetaType>

ConnectionState::ConnectionState(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ConnectionState"));
}

QString ConnectionState::stateToString(int id, bool quoted)
{
    QString text;
    switch (id) {
    case Disconnected:
        text = QStringLiteral("Disconnected");
        break;
    case Preparing:
        text = QStringLiteral("Preparing");
        break;
    case Connecting:
        text = QStringLiteral("Connecting");
        break;
    case Connected:
        text = QStringLiteral("Connected");
        break;
    case Disconnecting:
        text = QStringLiteral("Disconnecting");
        break;
    case Reconnecting:
        text = QStringLiteral("Reconnecting");
        break;
    case Error:
        text = QStringLiteral("Error");
        break;
    default:
        text = QStringLiteral("Unknown");
        break;
    }
    // For example, stateToString(3, true) returns 'Connected' with the quotes as part of the text.
    return quoted ? QStringLiteral("'%1'").arg(text) : text;
}

QString ConnectionState::stateToTrString(int id)
{
    switch (id) {
    case Disconnected:
        return tr("Disconnected");
    case Preparing:
        return tr("Preparing");
    case Connecting:
        return tr("Connecting...");
    case Connected:
        return tr("Connected");
    case Disconnecting:
        return tr("Disconnecting...");
    case Reconnecting:
        return tr("Reconnecting...");
    case Error:
        return tr("Error!");
    default:
        return tr("Unknown");
    }
}
