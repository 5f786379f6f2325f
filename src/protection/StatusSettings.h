#pragma once

#include "settings/base/QuickSettings.h"

#include <QThreadPool>

// The protection flags that must survive a crash: whether a kill switch and a DNS switch
// are active and not yet undone. Kept in the "<application name>-status" settings file.
// A change is visible at once to every settings object of the file in this process; the
// file itself (with its flush to the disk) is written by a thread of its own, in order, so
// that the GUI thread never waits for the disk.
class StatusSettings : public QuickSettings
{
    Q_OBJECT

public:
    explicit StatusSettings(QObject *parent = nullptr);
    ~StatusSettings() override;

    bool killswitchActivated() const { return m_killswitchActivated; }
    bool dnsActivated() const { return m_dnsActivated; }
    void setKillswitchActivated(bool activated);
    void setDnsActivated(bool activated);

    void save();
    void read();
    // Waits until every change made so far is in the file.
    void waitForWritten();

    static QString groupName();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QThreadPool m_writer;
    bool m_dnsActivated = false;
    bool m_killswitchActivated = false;
};
