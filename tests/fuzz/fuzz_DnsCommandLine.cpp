// The command line of the dns tool; the input holds one argument per line.
#include "FuzzSupport.h"

#include "DnsCommandLine.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    DnsCommandLine commandLine;
#if VARNEL_FUZZ_PRIVILEGED_COMMON
    QString error;
    commandLine.parse(FuzzSupport::words(data, size), &error);
#else
    commandLine.parse(FuzzSupport::words(data, size));
#endif
    return 0;
}
