#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class Message;

// Client-side handle of one program that the privileged service runs: turns a program
// path with arguments into a "start:" command and follows the service's status lines for
// its tag (the base name of the program file). A tool (the base class itself) runs one
// command at a time: a command given while the previous run has not ended waits for that
// end, so that the service never runs two of its commands at once and their effects
// apply in the order given (an "enable" is never overtaken by the "disable" after it).
//
// The service numbers its runs and every status line carries the run's number. A process
// keeps the number its started line gave it and ignores the lines of every other run of
// its tag: the end of a run that an earlier start (of this object or of one gone since)
// asked for is never taken for the end of the current one. Until that started line has
// come, a line is taken only for a run the service numbered after the runs already
// announced when the command left.
class ServiceProcess : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        NotRunning = 0,
        Starting = 1,
        Running = 2,
    };

    // The service controller (ServiceController::instance()) must exist already.
    explicit ServiceProcess(const QString &tagName, QObject *parent = nullptr);

    QString tagName() const { return m_tagName; }
    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    // The service's number of the current (or last) run; 0 until its started line came.
    qint64 run() const { return m_run; }
    // The command of the current (or last) run, as it was sent.
    QString command() const { return m_command; }
    // The command that start(arguments) sends, or an empty text when it would refuse them.
    static QString startCommand(const QStringList &arguments);

    // arguments: the program's full path, then its arguments. Each is sent in double
    // quotes, so a list in which an element holds a double quote is refused (nothing is
    // sent, the state stays).
    void start(const QStringList &arguments);
    void sendCommand(const QString &command);

public slots:
    virtual void start(const QString &command);
    virtual void stop(const QString &command);
    void onProcessOutput(QString output);

signals:
    void started();
    void error(int error);
    void finished(int state);

protected:
    // Tunnel programs run for long and are stopped by further commands: no queue.
    void setOneRunAtATime(bool set) { m_oneRunAtATime = set; }

private:
    void runEnded();
    bool isCurrentRun(const Message &message) const;
    void onServiceConnected();

    QString m_tagName;
    State m_state;
    QString m_command;
    qint64 m_run = 0;
    // The highest run number announced when the current command left.
    qint64 m_runFloor = 0;
    bool m_oneRunAtATime = true;
    QStringList m_queued;
    // Should the service never report the end of a run, the queue moves on after this.
    QTimer m_runLimit;
};
