// The application object as the interface sees it ("qmlApp": the invokable functions of
// the QML boundary), recording the calls it receives instead of acting on them, with a
// signed-in account to show.
#pragma once

#include <QObject>
#include <QStringList>

class Account;
class ClassicViewModels;

class StandInApplication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    explicit StandInApplication(ClassicViewModels *models, QObject *parent = nullptr);

    QStringList calls() const { return m_calls; }
    Q_INVOKABLE void clearCalls();
    // How many times `name` was called.
    Q_INVOKABLE int count(const QString &name) const;

    Q_INVOKABLE bool wireGuardIsSupported() const { return true; }
    Q_INVOKABLE bool vpnConnectionAlreadyExists() const { return false; }
    Q_INVOKABLE bool updateEnabled() const { return true; }
    Q_INVOKABLE QObject *account() const;
    Q_INVOKABLE void checkForNewUpdate();
    Q_INVOKABLE void startUpdateProcess();
    Q_INVOKABLE void scheduleMinimizedMessage();
    Q_INVOKABLE void setFavorite(const QString &serverId, bool set);
    Q_INVOKABLE void loginPassed();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void onExitActionClicked();
    Q_INVOKABLE void requestWirequardData();

signals:
    void callsChanged();
    void userLogged(bool logged);

private:
    void record(const QString &call);

    ClassicViewModels *m_models;
    Account *m_account;
    QStringList m_calls;
};
