/*
 * Rejects any NUL byte first, then splits on '\n', strips one trailing '\r' per line, and rejects
 * any remaining byte below 0x20 other than tab, or 0x7f, naming the line counted from 1.
 */
#include "common/ConfigText.h"

bool ConfigText::splitLines(const QByteArray &config, QList<QByteArray> *lines, QString *error)
{
    if (config.contains('\0')) {
        *error = QStringLiteral("configuration contains a NUL byte");
        return false;
    }
    *lines = config.split('\n');
    for (int i = 0; i < lines->size(); ++i) {
        QByteArray &line = (*lines)[i];
        if (line.endsWith('\r'))
            line.chop(1);
        for (const char c : qAsConst(line)) {
            const unsigned char u = static_cast<unsigned char>(c);
            if ((u < 0x20 && u != '\t') || u == 0x7f) {
                *error = QStringLiteral("line %1: control character").arg(i + 1);
                return false;
            }
        }
    }
    return true;
}
