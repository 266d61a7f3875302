/*
 * Scans for the first long enough run of non-zero bytes and returns what follows, zeros dropped,
 * for comparison with another reading.
 */
#include "lifecycle/listeners/connectionsettingsfingerprint.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t kRunLength = 10;

bool StartsRun(const std::vector<BYTE>& value, std::size_t position) {
    // The end is clamped to the value's size: with 12 bytes and position 5, seven non-zero bytes
    // are enough.
    const auto end =
        value.begin() + static_cast<std::ptrdiff_t>(std::min(position + kRunLength, value.size()));
    return std::none_of(value.begin() + static_cast<std::ptrdiff_t>(position), end,
                        [](BYTE byte) { return byte == 0; });
}

}  // namespace

std::string ConnectionSettingsFingerprint(const std::vector<BYTE>& value) {
    for (std::size_t position = 0; position < value.size(); ++position) {
        if (!StartsRun(value, position)) {
            continue;
        }
        std::string fingerprint;
        // Copying goes on past the run, so later zeros only drop out.
        for (std::size_t i = position; i < value.size(); ++i) {
            if (value[i] != 0) {
                fingerprint += static_cast<char>(value[i]);
            }
        }
        return fingerprint;
    }
    return {};
}
