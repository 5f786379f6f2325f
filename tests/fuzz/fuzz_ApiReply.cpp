// The JSON envelope of the login (account check) and feedback replies.
#include "FuzzSupport.h"

#include "api/NetworkApiReply.h"

VARNEL_FUZZ_SET_UP
VARNEL_FUZZ_IGNORE_QT_JSON_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const NetworkApiReply reply(FuzzSupport::bytes(data, size), 0, QString());
    reply.result(QStringLiteral("refused"));
    reply.code();
    const NetworkApiReply failed(FuzzSupport::bytes(data, size), 99, QStringLiteral("error"));
    failed.result(QStringLiteral("refused"));
    return 0;
}
