// The GeoIP reply: the current public address, its country and city.
#include "FuzzSupport.h"

#include "servers/Location.h"

VARNEL_FUZZ_SET_UP
VARNEL_FUZZ_IGNORE_QT_JSON_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Location location(FuzzSupport::bytes(data, size));
    location.isValid();
    location.countryName();
    location.countryAndCity();
    return 0;
}
