#pragma once

#include "base/QuickSettings.h"

#include <QByteArray>

#include <functional>

// The protection flags that must survive a crash: whether a kill switch and a DNS switch
// are active and not yet undone. Kept in the "<application name>-status" settings file.
// A change is in effect for every reader in this process at once; the file itself (with its
// flush to the disk) is written by the process-wide StatusFileWriter thread, so that the
// GUI thread never waits for the disk. Readers of the file in this process wait for the
// writes handed over before them.
class StatusSettings : public QuickSettings
{
    Q_OBJECT

public:
    explicit StatusSettings(QObject *parent = nullptr);
    // The changes of this object are in the file when it is gone.
    ~StatusSettings() override;

    bool killswitchActivated() const { return m_killswitchActivated; }
    bool dnsActivated() const { return m_dnsActivated; }
    void setKillswitchActivated(bool activated);
    void setDnsActivated(bool activated);

    void save();
    void read();
    // Empties the file (the flags read false).
    void reset();
    // True when the file holds neither keys nor groups.
    bool empty() const;
    // Writes changes made through the settings object itself after the pending writes.
    void sync();
    // Waits until every change handed over so far is in the file.
    void waitForWritten() const;
    // Runs `action` on the GUI thread once every change handed over so far is in the file
    // (at once when it is already), unless `context` is gone by then. Nothing waits.
    void whenWritten(QObject *context, std::function<void()> action) const;

    static QString groupName();
    // The file's content for the two flags, as QSettings writes it.
    static QByteArray fileContent(bool killswitchActivated, bool dnsActivated);

private:
    QByteArray readFile() const;

    bool m_dnsActivated = false;
    bool m_killswitchActivated = false;
};
