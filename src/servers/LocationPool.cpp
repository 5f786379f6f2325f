/*
 * Holds its own copies of Location objects in a list kept sorted by city, and answers QML
 * questions about the group through the first entry. append copies the caller's location, so the
 * caller keeps ownership of the original, and the destructor deletes the copies. The expanded and
 * selected flags are plain state with change signals for the view.
 */
#include "servers/LocationPool.h"

#include "base/Log.h"
#include "servers/Location.h"

#include <QDebug>
#include <QQmlEngine>
#include <algorithm>

LocationPool::LocationPool(QObject *parent) : QObject(parent)
{
    setObjectName("LocationPool");
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

LocationPool::~LocationPool()
{
    // The entries are the pool's own copies.
    for (const QPointer<Location> &location : qAsConst(m_list))
        delete location.data();
}

void LocationPool::append(const Location *location)
{
    if (!location)
        return;
    m_list.append(new Location(*location));
    // The whole list is resorted after every append; std::sort is not stable, so entries with the
    // same city may swap places, and null entries count as an empty city and go first.
    std::sort(m_list.begin(), m_list.end(),
              [](const QPointer<Location> &a, const QPointer<Location> &b) {
                  const QString cityA = a ? a->city() : QString();
                  const QString cityB = b ? b->city() : QString();
                  return cityA < cityB;
              });
}

Location *LocationPool::locationAtIndex(int index) const
{
    // Out-of-range indexes log a critical line and return null.
    if (index < 0 || index >= m_list.size()) {
        Log::critical(this) << "Requested location out of range: " << index;
        return nullptr;
    }
    return m_list.at(index).data();
}

Location *LocationPool::firstLocation() const
{
    return m_list.isEmpty() ? nullptr : m_list.first().data();
}

Location *LocationPool::lastLocation() const
{
    return m_list.isEmpty() ? nullptr : m_list.last().data();
}

QString LocationPool::countryName() const
{
    const Location *first = firstLocation();
    return first ? first->countryName() : QStringLiteral("Not set");
}

QString LocationPool::countryFlagSource() const
{
    const Location *first = firstLocation();
    return first ? first->countryFlagSource() : QString();
}

void LocationPool::setExpandedMode(bool expandedMode)
{
    if (m_expandedMode == expandedMode)
        return;
    m_expandedMode = expandedMode;
    emit expandedModeChanged(expandedMode);
}

void LocationPool::updateCurrentLocationData(const Location *location)
{
    for (const QPointer<Location> &entry : qAsConst(m_list))
        m_hasSelectedLocation = entry.data() == location;
    emit hasSelectedLocationChanged(m_hasSelectedLocation);
}
