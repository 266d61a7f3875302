// Feeds arbitrary bytes to the reader of the client's local configuration file
// ("quelvoLocalConfig.xml") as the file's text. Run with a memory limit: no entity is
// ever expanded, so the discovery address read can never be longer than the file (in
// UTF-8, from whatever encoding the file declares).

#include "fuzzinput.h"
#include "signin/networkwait/localconfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzinput::Text(data, size);
    const LocalConfig config = ReadLocalConfigText(text);
    fuzzinput::Check(config.discoveryAddress.size() <= fuzzinput::kMostBytesPerByte * size,
                     "the address is no longer than the file");
    return 0;
}
