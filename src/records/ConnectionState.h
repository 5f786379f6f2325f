#pragma once

#include <QObject>
#include <QString>

// The states of a VPN connection, with their log and display texts. Published to QML as
// the creatable type ConnectionState (module "ConnectionState" 1.0).
class ConnectionState : public QObject
{
    Q_OBJECT

public:
    enum Id
    {
        Disconnected = 0,
        Preparing = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Reconnecting = 5,
        Error = 6,
        Unknown = 7,
    };
    Q_ENUM(Id)

    explicit ConnectionState(QObject *parent = nullptr);

    // The log text; in single quotes when quoted is true.
    static QString stateToString(int id, bool quoted = false);
    // The translated display text.
    static QString stateToTrString(int id);
};

Q_DECLARE_METATYPE(ConnectionState::Id)
