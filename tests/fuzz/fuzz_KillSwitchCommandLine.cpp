// The command line of the killswitch tool; the input holds one argument per line.
#include "FuzzSupport.h"

#include "KillSwitchCommandLine.h"

VARNEL_FUZZ_SET_UP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    KillSwitchCommandLine commandLine;
    QString error;
    commandLine.parse(FuzzSupport::words(data, size), &error);
    return 0;
}
