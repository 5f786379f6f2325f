#include "service/ServiceProcess.h"

#include "base/Log.h"
#include "base/Utils.h"
#include "service/Message.h"
#include "service/ServiceController.h"

#include <QDebug>

ServiceProcess::ServiceProcess(const QString &tagName, QObject *parent)
    : QObject(parent), m_tagName(tagName), m_state(NotRunning)
{
    setObjectName(tagName);
    m_runLimit.setSingleShot(true);
    m_runLimit.setInterval(10000);
    connect(&m_runLimit, &QTimer::timeout, this, [this] {
        Log::warning(this) << "No end of the run reported";
        runEnded();
    });
    if (ServiceController *controller = ServiceController::instance()) {
        connect(controller, &ServiceController::processOutput, this,
                &ServiceProcess::onProcessOutput);
    } else {
        Log::critical(this) << "No service controller";
    }
}

void ServiceProcess::start(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        Log::warning(this) << "Nothing to start";
        return;
    }
    QStringList quoted;
    for (const QString &argument : arguments) {
        if (argument.contains(QLatin1Char('"'))) {
            Log::warning(this) << "Refused to start: an argument holds a double quote";
            return;
        }
        quoted << Utils::quotedString(argument);
    }
    start(QStringLiteral("start: %1").arg(quoted.join(QLatin1Char(' '))));
}

void ServiceProcess::start(const QString &command)
{
    if (m_oneRunAtATime && m_state != NotRunning) {
        m_queued.append(command);
        return;
    }
    m_state = Starting;
    if (m_oneRunAtATime)
        m_runLimit.start();
    sendCommand(command);
}

void ServiceProcess::runEnded()
{
    m_runLimit.stop();
    m_state = NotRunning;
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

void ServiceProcess::onProcessOutput(QString output)
{
    const Message message(output);
    if (!message.isValid() || message.tagName() != m_tagName)
        return;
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
        emit started();
    }
}
