// The DNS proxy's log lines: the blocked-names log (four tab-separated fields) and the
// proxy's own log, as the followers receive them from the file, in pieces.
#include "FuzzSupport.h"

#include "protection/FileWatcher.h"

VARNEL_FUZZ_SET_UP

namespace {

class FuzzedFileWatcher : public FileWatcher
{
public:
    explicit FuzzedFileWatcher(bool parsingMode)
    {
        // No such file: the follower keeps its mode and reads only what it is given.
        setFile(QStringLiteral("/nonexistent/fuzz.log"), parsingMode, true);
    }
    using FileWatcher::processData;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzedFileWatcher *blockedNames = new FuzzedFileWatcher(true);
    static FuzzedFileWatcher *log = new FuzzedFileWatcher(false);
    const QByteArray input = FuzzSupport::bytes(data, size);
    // Two pieces: a line may be split anywhere by the writer.
    const int cut = input.isEmpty() ? 0 : static_cast<unsigned char>(input.at(0)) % input.size();
    for (FuzzedFileWatcher *watcher : {blockedNames, log}) {
        watcher->processData(input.left(cut));
        watcher->processData(input.mid(cut));
        watcher->processData(QByteArrayLiteral("\n"));
    }
    return 0;
}
