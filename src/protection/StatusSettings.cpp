#include "protection/StatusSettings.h"

#include "app/base/Env.h"

#include <QEvent>
#include <QRunnable>
#include <QSettings>

namespace {
const QString kKillswitchKey = QStringLiteral("killswitchActivated");
const QString kDnsKey = QStringLiteral("dnsActivated");
} // namespace

StatusSettings::StatusSettings(QObject *parent)
    : QuickSettings(QStringLiteral("%1-status").arg(Env::applicationName()), parent)
{
    setObjectName(QStringLiteral("StatusSettings"));
    m_writer.setObjectName(QStringLiteral("StatusSettingsWriter"));
    m_writer.setMaxThreadCount(1); // one writer: changes reach the file in order
    // Changes are synced by the writer thread, never by the GUI thread's deferred sync.
    settings()->installEventFilter(this);
    read();
}

StatusSettings::~StatusSettings()
{
    waitForWritten();
}

bool StatusSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == settings() && event->type() == QEvent::UpdateRequest)
        return true;
    return QuickSettings::eventFilter(watched, event);
}

void StatusSettings::waitForWritten()
{
    m_writer.waitForDone();
}

QString StatusSettings::groupName()
{
    return QStringLiteral("Protection");
}

void StatusSettings::setKillswitchActivated(bool activated)
{
    if (m_killswitchActivated == activated)
        return;
    m_killswitchActivated = activated;
    save();
}

void StatusSettings::setDnsActivated(bool activated)
{
    if (m_dnsActivated == activated)
        return;
    m_dnsActivated = activated;
    save();
}

void StatusSettings::save()
{
    settings()->beginGroup(groupName());
    setValue(kKillswitchKey, m_killswitchActivated);
    setValue(kDnsKey, m_dnsActivated);
    settings()->endGroup();
    // Settings objects of one file in one process share its content: syncing a second one
    // in the writer thread writes this object's changes.
    const QString application = QStringLiteral("%1-status").arg(Env::applicationName());
    m_writer.start(QRunnable::create([application] {
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"),
                       application);
        file.sync();
    }));
}

void StatusSettings::read()
{
    m_killswitchActivated =
        getGroupValue(groupName(), kKillswitchKey, m_killswitchActivated).toBool();
    m_dnsActivated = getGroupValue(groupName(), kDnsKey, m_dnsActivated).toBool();
}
