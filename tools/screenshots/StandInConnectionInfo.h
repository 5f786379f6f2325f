// The live connection information of the interface with a clock that can be moved
// forward, so that a page shows a chosen connection time.
#pragma once

#include "core/VpnConnectionInfo.h"

class StandInConnectionInfo : public VpnConnectionInfo
{
    Q_OBJECT

public:
    explicit StandInConnectionInfo(QObject *parent = nullptr);

    // Moves the clock by `seconds` and refreshes the connection time.
    void advanceClock(qint64 seconds);

protected:
    QDateTime currentDateTime() const override;

private:
    qint64 m_offsetSeconds = 0;
};
