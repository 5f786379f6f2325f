// The tariff plans reply.
#include "FuzzSupport.h"

#include "api/TariffPlan.h"

VARNEL_FUZZ_SET_UP
VARNEL_FUZZ_IGNORE_QT_JSON_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<TariffPlan> plans = TariffPlan::fromData(FuzzSupport::bytes(data, size));
    // Every plan that fromData returns must already pass isValid; the trap turns any invalid plan
    // in the list into a reported crash.
    for (const TariffPlan &plan : plans) {
        if (!plan.isValid())
            __builtin_trap();
    }
    TariffPlan::toStringList(plans);
    return 0;
}
