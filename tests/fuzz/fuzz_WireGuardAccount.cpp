// The WireGuard account reply and the account record made from it.
#include "FuzzSupport.h"

#include "api/Account.h"
#include "api/WireGuardAccount.h"

VARNEL_FUZZ_SET_UP
VARNEL_FUZZ_IGNORE_QT_JSON_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const WireGuardAccount account(FuzzSupport::bytes(data, size));
    account.isValid();
    account.wireGuardConfig().isValid();
    // The configuration text is built for one fixed address with default DNS settings, and the
    // parity of the input's size picks the last flag, so both of its values are exercised.
    account.wireGuardConfig().configurationData(QStringLiteral("198.51.100.7"), DnsSettings(),
                                                (size % 2) == 0);
    // The record is built from the parsed reply whether or not the reply passed isValid.
    const Account record(account);
    record.isValid();
    record.planExpirationDateString();
    return 0;
}
