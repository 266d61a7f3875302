// Feeds arbitrary bytes to the fingerprint of the system's connection settings, as the
// binary registry value. Beyond crashes and sanitizer reports it checks what the
// fingerprint promises: no zero byte, never longer than the value, its bytes a tail of
// the value without the zero bytes, and one for every value whose last byte is not zero
// (a run at the end of the value may be shorter than ten bytes).

#include <algorithm>
#include <vector>

#include "fuzzinput.h"
#include "lifecycle/listeners/connectionsettingsfingerprint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<BYTE> value(data, data + size);
    const std::string fingerprint = ConnectionSettingsFingerprint(value);
    fuzzinput::Check(fingerprint.find('\0') == std::string::npos, "no zero byte");
    fuzzinput::Check(fingerprint.size() <= size, "never longer than the value");
    std::string withoutZeros;
    std::copy_if(value.begin(), value.end(), std::back_inserter(withoutZeros), [](BYTE b) { return b != 0; });
    fuzzinput::Check(withoutZeros.ends_with(fingerprint), "a tail of the value without its zero bytes");
    fuzzinput::Check(!fingerprint.empty() || value.empty() || value.back() == 0,
                     "a value whose last byte is not zero has a fingerprint");
    return 0;
}
