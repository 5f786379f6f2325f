// A root-side tool started before it has anything to do: "TOOL --standby" loads and
// prepares itself, then waits for its command on standard input, which only the service
// that started it can write. The service hands over the words it has checked with the
// tool's own command-line grammar; the tool parses them again with that grammar and acts
// on nothing else.
//
// On the pipe each word is followed by a NUL byte, as in an argument vector; the service
// then closes the pipe. A pipe closed without a command (the service ended) means: do
// nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ToolStandby
{
public:
    static const int maxCommandSize = 16 * 1024;

    // The arguments of a tool started to wait for its command.
    static QStringList arguments();
    // Whether the tool's arguments ask it to wait for its command.
    static bool isRequested(const QStringList &toolArguments);

    // The command as it travels on the pipe. False when a word cannot travel unchanged (a
    // NUL character, text that is no valid UTF-16) or the command is too long.
    static bool encode(const QStringList &words, QByteArray *data);
    // The words of a command read from the pipe. False with a reason on anything that is
    // not a whole command (nothing, no final NUL, too long, invalid UTF-8).
    static bool decode(const QByteArray &data, QStringList *words, QString *error);
    // Blocks until the pipe on standard input is closed and decodes what came.
    static bool readCommand(QStringList *words, QString *error);
};
