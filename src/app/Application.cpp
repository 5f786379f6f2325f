#include "app/Application.h"

#include "BuildConfig.h"
#include "app/LogListModel.h"
#include "app/QmlTypes.h"
#include "app/SingleInstance.h"
#include "app/base/Env.h"
#include "app/base/Logger.h"
#include "app/base/SysInfo.h"
#include "core/records/ConnectionState.h"
#include "core/records/DnsType.h"
#include "core/records/NetworkProtocol.h"

#include <QApplication>
#include <QLocale>
#include <QtDebug>

Application::Application(QApplication *application, SingleInstance *singleInstance, QObject *parent)
    : QObject(parent), m_application(application)
{
    setObjectName(QStringLiteral("Application"));

    Logger *logger = Logger::instance();
    m_logListModel = new LogListModel(this);
    connect(logger, &Logger::logMessageAdded, m_logListModel, &LogListModel::appendLine);
    printSystemInfo();

    registerQmlComponentsAndTypes(Env::classicView());

    if (singleInstance) {
        connect(singleInstance, &SingleInstance::messageReceived, this,
                &Application::onMessageReceived);
    }
}

Application::~Application()
{
    qInfo().noquote().nospace() << objectName() << ": Request to quit";
    Env::resetScaleFactor();
    qInfo().noquote().nospace() << objectName() << ": Stopped";
}

void Application::registerQmlComponentsAndTypes(bool classic)
{
    Q_UNUSED(classic)
    QmlTypes::registerRecordTypes();
}

void Application::printSystemInfo()
{
    const QString version = SysInfo::currentAppVersion();
    if (!version.isEmpty()) {
        qInfo().noquote().nospace()
            << objectName() << ": "
            << QStringLiteral("%1 version '%2', branch: '%3', date: '%4', revision: '%5'")
                   .arg(SysInfo::appName(), version, QString::fromUtf8(BuildConfig::buildBranch),
                        QString::fromUtf8(BuildConfig::buildDate),
                        QString::fromUtf8(BuildConfig::buildRevision));
    }
    qInfo().noquote().nospace() << objectName() << ": "
                                << QStringLiteral("Started on %1, %2 (%3), locale: '%4'")
                                       .arg(SysInfo::prettyProductName(),
                                            SysInfo::currentCpuArchitecture(),
                                            SysInfo::processorInfo(), QLocale::system().name());
}

void Application::onMessageReceived(const QString &message)
{
    Q_UNUSED(message)
    qInfo().noquote().nospace() << objectName() << ": Message to show app on top";
    emit showOnTopRequested();
}
