/*
 * Implements the per-tag client of the service. start builds a quoted start command and sends it
 * through the controller, and onProcessOutput turns the controller's lines for this tag into
 * started, error or finished signals. In one-run-at-a-time mode, commands given while a run is in
 * flight are queued; the next one leaves when a finished or error line ends the run or when the
 * ten-second limit expires. A RunMark shared by all processes keeps the highest run number seen on
 * any line for the current controller. Each start records that number as its floor, so lines of
 * older runs are not taken for the new run.
 */
#include "service/ServiceProcess.h"

#include "base/Log.h"
#include "base/Utils.h"
#include "service/Message.h"
#include "service/ServiceController.h"

#include <QDebug>
#include <QPointer>

namespace {
// The highest run number the status lines of the service controller have carried since
// its link came up (runs are numbered in the order the service took their commands).
struct RunMark
{
    QPointer<ServiceController> controller;
    qint64 lastRun = 0;
};

RunMark &runMark()
{
    // Shared by all processes, and reset to 0 whenever instance() differs from the controller it
    // recorded; a destroyed controller reads as null through the QPointer.
    static RunMark mark;
    ServiceController *current = ServiceController::instance();
    if (mark.controller != current) {
        mark.controller = current;
        mark.lastRun = 0;
    }
    return mark;
}
} // namespace

ServiceProcess::ServiceProcess(const QString &tagName, QObject *parent)
    : QObject(parent), m_tagName(tagName), m_state(NotRunning)
{
    setObjectName(tagName);
    m_runLimit.setSingleShot(true);
    m_runLimit.setInterval(10000);
    // If no end line arrives within 10 s, the run is treated as ended so the queue can move on;
    // the timer is started only in one-run-at-a-time mode.
    connect(&m_runLimit, &QTimer::timeout, this, [this] {
        Log::warning(this) << "No end of the run reported";
        runEnded();
    });
    // Connected only to the controller that exists now; a controller created later sends this
    // object nothing.
    if (ServiceController *controller = ServiceController::instance()) {
        connect(controller, &ServiceController::processOutput, this,
                &ServiceProcess::onProcessOutput);
        connect(controller, &ServiceController::connected, this,
                &ServiceProcess::onServiceConnected);
    } else {
        Log::critical(this) << "No service controller";
    }
}

QString ServiceProcess::startCommand(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments) {
        // A single argument holding a double quote makes the whole list yield an empty command,
        // which start() refuses.
        if (argument.contains(QLatin1Char('"')))
            return QString();
        quoted << Utils::quotedString(argument);
    }
    return QStringLiteral("start: %1").arg(quoted.join(QLatin1Char(' ')));
}

void ServiceProcess::start(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        Log::warning(this) << "Nothing to start";
        return;
    }
    const QString command = startCommand(arguments);
    if (command.isEmpty()) {
        Log::warning(this) << "Refused to start: an argument holds a double quote";
        return;
    }
    start(command);
}

void ServiceProcess::start(const QString &command)
{
    // Example: while a run is Starting or Running, start(B) then start(C) queues B and then C;
    // each later starts from runEnded in that order.
    if (m_oneRunAtATime && m_state != NotRunning) {
        m_queued.append(command);
        return;
    }
    m_state = Starting;
    m_command = command;
    // A run of 0 means the number is unknown until this run's started line arrives; the floor is
    // the highest run announced so far, so runs up to it belong to earlier commands.
    m_run = 0;
    m_runFloor = runMark().lastRun;
    if (m_oneRunAtATime)
        m_runLimit.start();
    sendCommand(command);
}

void ServiceProcess::runEnded()
{
    m_runLimit.stop();
    m_state = NotRunning;
    // Starting the next queued command from here chains the queue, since that command's own end
    // calls runEnded again.
    if (!m_queued.isEmpty())
        start(m_queued.takeFirst());
}

void ServiceProcess::stop(const QString &command)
{
    sendCommand(command);
}

void ServiceProcess::sendCommand(const QString &command)
{
    if (ServiceController *controller = ServiceController::instance())
        controller->sendCommand(command);
}

// A new link may lead to a new service, which numbers its runs from 1 again.
void ServiceProcess::onServiceConnected()
{
    // Resetting the shared mark and this object's floor keeps the new service's low-numbered runs
    // from being taken as old ones.
    runMark().lastRun = 0;
    m_runFloor = 0;
}

bool ServiceProcess::isCurrentRun(const Message &message) const
{
    const qint64 run = message.run();
    if (run == Message::noRun) // a line without a run number: taken as it comes
        return true;
    if (run == Message::badRun)
        return false;
    if (m_run > 0)
        return run == m_run;
    // The run's number is not known yet. A refused start has no run: only a start that
    // waits for its answer takes the refusal.
    if (run == 0)
        return message.isStarted() && m_state == Starting;
    // Example: with a floor of 7 and the run still unknown, a line for run 8 is taken and a line
    // for run 7 is ignored.
    return run > m_runFloor;
}

void ServiceProcess::onProcessOutput(QString output)
{
    const Message message(output);
    if (!message.isValid())
        return;
    RunMark &mark = runMark();
    // Counted before the tag check, so the mark covers runs of every tag; noRun (-1) and badRun
    // (-2) can never raise it above its starting 0.
    mark.lastRun = qMax(mark.lastRun, message.run());
    if (message.tagName() != m_tagName)
        return;
    if (!isCurrentRun(message)) {
        Log::info(this) << "Ignored the line of run " << message.run() << " (current run " << m_run
                        << ")";
        return;
    }
    if (message.isFinished()) {
        m_state = NotRunning;
        emit finished(int(message.status()));
        runEnded();
    } else if (message.status() != 0) {
        m_state = NotRunning;
        emit error(int(message.status()));
        runEnded();
    } else {
        m_state = Running;
        // A run number that is not positive leaves m_run as it was, so while it is 0 the floor
        // rule keeps deciding.
        if (message.run() > 0)
            m_run = message.run();
        emit started();
    }
}
