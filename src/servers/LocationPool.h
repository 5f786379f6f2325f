// An ordered group of locations (the cities of one country) for QML.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Location;

class LocationPool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool expandedMode READ expandedMode WRITE setExpandedMode NOTIFY expandedModeChanged)
    Q_PROPERTY(bool hasSelectedLocation READ hasSelectedLocation NOTIFY hasSelectedLocationChanged)

public:
    explicit LocationPool(QObject *parent = nullptr);
    ~LocationPool() override;

    void append(const Location *location);
    // Counts every entry, null ones included.
    Q_INVOKABLE int size() const { return m_list.size(); }
    Q_INVOKABLE Location *locationAtIndex(int index) const;
    Location *firstLocation() const;
    Location *lastLocation() const;
    Q_INVOKABLE QString countryName() const;
    Q_INVOKABLE QString countryFlagSource() const;

    bool expandedMode() const { return m_expandedMode; }
    void setExpandedMode(bool expandedMode);
    bool hasSelectedLocation() const { return m_hasSelectedLocation; }

    void updateCurrentLocationData(const Location *location);

signals:
    void expandedModeChanged(bool expandedMode);
    void hasSelectedLocationChanged(bool selectedLocation);

private:
    // Owned copies, ordered by city; a QPointer becomes null if a copy is deleted elsewhere, which
    // the sort and the destructor both tolerate.
    QList<QPointer<Location>> m_list;
    // Changes only through setExpandedMode, which signals just on a real change.
    bool m_expandedMode = false;
    // Written by updateCurrentLocationData, which signals every time it runs, changed or not.
    bool m_hasSelectedLocation = false;
};
