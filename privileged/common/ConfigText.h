#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of a configuration file handed to the service, before any directive is
// looked at: no NUL byte and no control character but the tab anywhere, line ends of
// either kind.
class ConfigText
{
public:
    ConfigText() = delete;

    // The lines without their line ends; false with a reason ("line N: ...") when the
    // text holds a NUL byte or a control character.
    static bool splitLines(const QByteArray &config, QList<QByteArray> *lines, QString *error);
};
