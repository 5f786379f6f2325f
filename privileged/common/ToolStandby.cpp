/*
 * Encodes and decodes the NUL-terminated word list that a standby tool receives on standard input,
 * and reads that list until end of file. encode runs on the sending side and decode on the
 * receiving side. Both refuse anything that would not arrive as the same words. readCommand stops
 * as soon as the bytes exceed maxCommandSize.
 */
#include "ToolStandby.h"

#include <QTextCodec>
#include <cerrno>
#include <unistd.h>

namespace {
const char standbyOption[] = "--standby";
} // namespace

QStringList ToolStandby::arguments()
{
    return {QLatin1String(standbyOption)};
}

bool ToolStandby::isRequested(const QStringList &toolArguments)
{
    // Only this exact single argument counts; "--standby" together with any other word is not a
    // standby start.
    return toolArguments == arguments();
}

bool ToolStandby::encode(const QStringList &words, QByteArray *data)
{
    data->clear();
    for (const QString &word : words) {
        if (word.contains(QChar(0)))
            return false;
        const QByteArray bytes = word.toUtf8();
        // Lone surrogates do not survive the trip; what arrives must be what was checked.
        if (QString::fromUtf8(bytes) != word)
            return false;
        data->append(bytes).append('\0');
    }
    // The limit includes the terminators: three 5-byte words make 18 bytes.
    return data->size() <= maxCommandSize;
}

bool ToolStandby::decode(const QByteArray &data, QStringList *words, QString *error)
{
    words->clear();
    if (data.isEmpty()) {
        *error = QStringLiteral("no command");
        return false;
    }
    if (data.size() > maxCommandSize) {
        *error = QStringLiteral("command too long");
        return false;
    }
    if (!data.endsWith('\0')) {
        *error = QStringLiteral("command not complete");
        return false;
    }
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    // The final NUL is dropped before splitting, so "a\0\0" gives the word a followed by an empty
    // word.
    const QList<QByteArray> parts = data.left(data.size() - 1).split('\0');
    for (const QByteArray &part : parts) {
        // With ConvertInvalidToNull, bad sequences are counted in invalidChars and turned into NUL
        // characters, so either test refuses them.
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        const QString word = utf8->toUnicode(part.constData(), part.size(), &state);
        if (state.invalidChars > 0 || word.contains(QChar(0))) {
            *error = QStringLiteral("command is not valid UTF-8");
            return false;
        }
        words->append(word);
    }
    return true;
}

bool ToolStandby::readCommand(QStringList *words, QString *error)
{
    QByteArray data;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            *error = QStringLiteral("cannot read the command");
            return false;
        }
        if (count == 0)
            break;
        data.append(buffer, int(count));
        // Checked after every chunk, so the buffer never grows far past the limit while the sender
        // keeps writing.
        if (data.size() > maxCommandSize) {
            *error = QStringLiteral("command too long");
            return false;
        }
    }
    return decode(data, words, error);
}
