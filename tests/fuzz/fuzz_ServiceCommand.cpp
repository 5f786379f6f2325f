// Commands of a client to the privileged service, one WebSocket text message each.
#include "FuzzSupport.h"

#include "ServiceCommand.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ServiceCommand::parse(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    return 0;
}
