// The record of a tunnel program's run that the root side reads back after a crash: what
// is read is written again in the same form and reads back to the same record.
#include "FuzzSupport.h"

#include "WireGuardRecord.h"

#include <cstdlib>

VARNEL_FUZZ_SET_UP
VARNEL_FUZZ_IGNORE_QT_JSON_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WireGuardRecord record(QStringLiteral("/nonexistent/record.dat"));
    QString error;
    if (!record.parse(FuzzSupport::bytes(data, size), &error))
        return 0;
    WireGuardRecord again(QStringLiteral("/nonexistent/record.dat"));
    if (!again.parse(record.toJson(), &error) || !(again == record))
        std::abort();
    return 0;
}
