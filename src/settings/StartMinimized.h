// How the main window appears at start.
#pragma once

#include <QObject>

namespace StartMinimized {
Q_NAMESPACE

enum Value
{
    Disabled = 0,
    InSystemTray = 1,
    ToTaskBar = 2
};
Q_ENUM_NS(Value)
} // namespace StartMinimized
