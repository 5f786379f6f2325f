#include "protection/StatusSettings.h"

#include "app/base/Env.h"

namespace {
const QString kKillswitchKey = QStringLiteral("killswitchActivated");
const QString kDnsKey = QStringLiteral("dnsActivated");
} // namespace

StatusSettings::StatusSettings(QObject *parent)
    : QuickSettings(QStringLiteral("%1-status").arg(Env::applicationName()), parent)
{
    setObjectName(QStringLiteral("StatusSettings"));
    read();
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
    sync();
}

void StatusSettings::read()
{
    m_killswitchActivated =
        getGroupValue(groupName(), kKillswitchKey, m_killswitchActivated).toBool();
    m_dnsActivated = getGroupValue(groupName(), kDnsKey, m_dnsActivated).toBool();
}
