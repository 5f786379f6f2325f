// A stand-in for the application object in Qt Quick Tests: the invokables the QML uses.
#pragma once

#include <QObject>
#include <QStringList>

// Query invokables give fixed answers, and each action invokable appends its text to calls, so a
// QML test can check what the page asked for.
class FakeQmlApp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit FakeQmlApp(QObject *parent = nullptr) : QObject(parent)
    {
        setObjectName(QStringLiteral("FakeQmlApp"));
    }
    QStringList calls() const { return m_calls; }

    Q_INVOKABLE bool vpnConnectionAlreadyExists() const { return false; }
    Q_INVOKABLE bool wireGuardIsSupported() const { return true; }
    Q_INVOKABLE bool updateEnabled() const { return false; }
    Q_INVOKABLE void scheduleMinimizedMessage()
    {
        record(QStringLiteral("scheduleMinimizedMessage"));
    }
    Q_INVOKABLE void startUpdateProcess() { record(QStringLiteral("startUpdateProcess")); }
    Q_INVOKABLE void requestWirequardData() { record(QStringLiteral("requestWirequardData")); }
    Q_INVOKABLE void setFavorite(const QString &serverId, bool set);
    // Emits callsChanged unconditionally, even when the list was already empty.
    Q_INVOKABLE void clearCalls()
    {
        m_calls.clear();
        emit callsChanged();
    }

signals:
    void callsChanged();
    void favoriteRequested(QString serverId, bool set);

private:
    // Every recorded action goes through here, so each append is followed by callsChanged and
    // bindings on calls see the new entry.
    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }
    QStringList m_calls;
};
