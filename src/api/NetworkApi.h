// Requests to the VPN service's HTTPS API and the dispatch of their replies to signals.
#pragma once

#include "api/Account.h"
#include "api/TariffPlan.h"
#include "api/WireGuardAccount.h"
#include "servers/Location.h"
#include "servers/Server.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Holds no connection of its own: each request builds its own manager. The only stored data are
// the last server list, the last tariff plans and the flag that blocks requests.
class NetworkApi : public QObject
{
    Q_OBJECT

public:
    explicit NetworkApi(QObject *parent = nullptr);

    // The result arrives through apiRequestWireGuardAccountFinished, where an invalid
    // WireGuardAccount means failure.
    void apiRequestWireguardData(const QString &login, const QString &password);
    // Answers through requestLoginFinished: an empty text on success, otherwise the reason to show
    // the user.
    Q_INVOKABLE void api2Login(const QString &login, const QString &password);
    Q_INVOKABLE void api2RequestFeedback(int feedbackType, const QString &title,
                                         const QString &message, const QString &replyTo,
                                         bool attachLogs);
    Q_INVOKABLE void api2CreateUser(const QString &email, const QString &userName,
                                    const QString &password, int tariffPlanId);
    Q_INVOKABLE void api2RequestTariffPlans();

    // One-way: it stops server list, location and WireGuard requests from being sent, while login
    // and feedback still go out.
    void disableNewRequests();
    bool newRequestsDisabled() const { return m_newRequestsDisabled; }
    Q_INVOKABLE bool successMessage(const QString &message) const;
    void resetTariffPlansItems();
    Q_INVOKABLE QString priceByTariffName(const QString &name) const;
    Q_INVOKABLE int tariffIdByTariffName(const QString &name) const;

    Servers servers() const { return m_servers; }

public slots:
    void requestCurrentIpAddress();
    void requestServerList();
    void doRequests();
    // This value of 20000 is handed to NetworkReplyTimeout::set with every request sent.
    int networkInterval() const { return 20000; }

signals:
    void requestCurrentIpAddressFinished(const Location &location);
    void requestServerListFinished(const Servers &servers);
    void apiRequestWireGuardAccountFinished(const WireGuardAccount &account);
    void requestLoginFinished(QString errorMessage);
    void requestFeedbackFinished(QString errorMessage);
    void requestTariffPlansItemsFinished(QStringList tariffPlanNames);
    void accountDataReceived(const Account &account);
    void requestCreateUserFinished(QString errorMessage);

private slots:
    void onFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *createManager();
    bool processSomeRequests(QNetworkReply *reply, const QString &url, const QByteArray &body,
                             const QString &label);

    Servers m_servers;
    QList<TariffPlan> m_tariffPlans;
    // False until disableNewRequests() runs, and nothing here sets it back.
    bool m_newRequestsDisabled = false;
};
