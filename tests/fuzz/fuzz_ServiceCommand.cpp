// Commands of a client to the privileged service, one WebSocket text message each. A start
// command the service accepts reads back exactly as the client writes its words: no text
// is taken as a program or an argument in a way the client did not mean.
#include "FuzzSupport.h"

#include "vpn-service/ServiceCommand.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const ServiceCommand command = ServiceCommand::parse(text);
    if (command.type() == ServiceCommand::Type::Start) {
        QStringList quoted;
        for (const QString &word : command.words()) {
            if (word.contains(QLatin1Char('"')))
                __builtin_trap();
            quoted << QLatin1Char('"') + word + QLatin1Char('"');
        }
        if (QStringLiteral("start: ") + quoted.join(QLatin1Char(' ')) != text)
            __builtin_trap();
    }
    return 0;
}
