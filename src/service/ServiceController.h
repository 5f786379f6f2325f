#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;
class QWebSocket;

// The client end of the link to the privileged service: a WebSocket to 127.0.0.1 that is
// reopened every 3 s while it is down, a buffer for commands given meanwhile, and the
// processOutput signal that hands every incoming line to its listeners.
//
// The port is 57555; the environment variable VARNEL_SERVICE_PORT (read when the
// controller is created) points the link at another port, for tests and development.
class ServiceController : public QObject
{
    Q_OBJECT

public:
    explicit ServiceController(bool enabled, QObject *parent = nullptr);
    ~ServiceController() override;

    static ServiceController *instance();

    void openConnection();
    void sendCommand(const QString &cmd);
    qint64 sendTextMessage(const QString &text);
    void sendInitCommand();
    void flush();
    bool isConnected() const;
    bool isForceQuit() const;
    void forceQuit();

    int servicePort() const { return m_servicePort; }
    static int defaultServicePort() { return 57555; }

public slots:
    void initialize();
    void abortConnection();
    void checkConnectionTimer();
    void sendInitialConnectionStatus();
    void onConnected();
    void onWebSocketError(QAbstractSocket::SocketError error);
    void onTextMessageReceived(QString message);

signals:
    void connected();
    void disconnected();
    void initialConnectionStatusChanged();
    void processOutput(QString message);

private:
    void onDisconnected();
    // Lets each message leave at once on the open connection.
    void setLowDelay();
    // The command as it may appear in the log: start commands without full paths.
    static QString loggable(const QString &text);

    int m_servicePort;
    int m_reconnectInterval;
    QStringList m_sendBuffer;
    QTimer *m_reopenTimer;
    QWebSocket *m_webSocket;
    bool m_initialStatusSent;
    bool m_initCommandSent;
    bool m_connected;
    bool m_textHandlerAttached;

    static ServiceController *m_instance;
};
