// Decryption of stored values: the settings text (Base64) and the byte form, with the
// three integrity modes and compression the flags byte can name.
#include "FuzzSupport.h"

#include "settings/SimpleCrypt.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SimpleCrypt crypt(Q_UINT64_C(0x0c2ad4a4acb9f023));
    const QByteArray input = FuzzSupport::bytes(data, size);
    crypt.decryptToString(QString::fromLatin1(input));
    crypt.decryptToString(input);
    // The same body in the current version, so every input reaches the integrity checks.
    QByteArray versioned = input;
    if (!versioned.isEmpty())
        versioned[0] = SimpleCrypt::version;
    const QByteArray plain = crypt.decryptToByteArray(versioned);
    if (crypt.lastError() != SimpleCrypt::ErrorNoError && !plain.isEmpty())
        __builtin_trap();
    return 0;
}
