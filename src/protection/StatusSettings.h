#pragma once

#include "settings/base/QuickSettings.h"

// The protection flags that must survive a crash: whether a kill switch and a DNS switch
// are active and not yet undone. Kept in the "<application name>-status" settings file.
class StatusSettings : public QuickSettings
{
    Q_OBJECT

public:
    explicit StatusSettings(QObject *parent = nullptr);

    bool killswitchActivated() const { return m_killswitchActivated; }
    bool dnsActivated() const { return m_dnsActivated; }
    void setKillswitchActivated(bool activated);
    void setDnsActivated(bool activated);

    void save();
    void read();

    static QString groupName();

private:
    bool m_dnsActivated = false;
    bool m_killswitchActivated = false;
};
