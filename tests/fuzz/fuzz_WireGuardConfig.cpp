// The WireGuard configuration grammar of the root side.
#include "FuzzSupport.h"

#include "WireGuardConfigFile.h"
#if !VARNEL_FUZZ_PRIVILEGED_COMMON
#include "WireGuardConfigCheck.h"
#endif

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = FuzzSupport::bytes(data, size);
    QString error;
    WireGuardConfigFile file;
#if VARNEL_FUZZ_PRIVILEGED_COMMON
    // In this build parse reports its own error and alone decides whether the setconf text is
    // built.
    if (file.parse(text, &error))
#else
    WireGuardConfigCheck::check(text, &error);
    // The check runs on every input whatever its result; only a file that parses goes on to
    // wgSetconfText.
    if (file.parse(text))
#endif
        file.wgSetconfText(QStringLiteral("198.51.100.7"));
    return 0;
}
