// Kinds of feedback the user can send.
#pragma once

#include <QObject>

namespace Feedback {
Q_NAMESPACE

enum Value
{
    System = 0,
    Bug = 1,
    Suggestion = 2
};
Q_ENUM_NS(Value)
} // namespace Feedback
