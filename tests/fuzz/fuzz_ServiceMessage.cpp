// Status lines of the privileged service ("started:..." / "finished:...").
#include "FuzzSupport.h"

#include "service/Message.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Message message(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    if (message.isValid() && message.tagName().size() > static_cast<int>(size))
        __builtin_trap(); // the tag is a part of the line
    return 0;
}
