// What every fuzz harness shares: one application object for the whole run (timers, object
// names and text conversion expect one) and no log output (the parsers log each refusal,
// and writing those lines would take most of the run).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

inline void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

inline void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *application = nullptr;
    if (application)
        return;
    qInstallMessageHandler(dropMessage);
    application = new QCoreApplication(argc, argv);
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

// The input as words (a command line): split at line feeds, empty words kept.
inline QStringList words(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(bytes(data, size)).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

} // namespace FuzzSupport

#define VARNEL_FUZZ_SET_UP                                                                         \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                           \
    {                                                                                              \
        FuzzSupport::setUp();                                                                      \
        return 0;                                                                                  \
    }

// Qt 5.15's QJsonDocument::fromJson leaks the earlier value of an object member whose key
// repeats when that value is an array or an object ({"a":[1],"a":2} loses 80 bytes). Qt's
// own allocations are not reported in the harnesses of JSON replies; a leak of an object
// our code allocates is still reported (its allocation stack holds no Qt frame).
#define VARNEL_FUZZ_IGNORE_QT_JSON_LEAK                                                            \
    extern "C" const char *__lsan_default_suppressions()                                           \
    {                                                                                              \
        return "leak:libQt5Core.so.5\n";                                                           \
    }
