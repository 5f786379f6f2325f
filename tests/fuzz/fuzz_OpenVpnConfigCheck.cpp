// The check of an openvpn configuration before the service runs openvpn as root.
#include "FuzzSupport.h"

#include "OpenVpnConfigCheck.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    OpenVpnConfigCheck::check(FuzzSupport::bytes(data, size), 61973, &error);
    return 0;
}
