/*
 * Turns the setting's text into the limit in milliseconds.
 */
#include "lifecycle/listeners/automaticlogoutthreshold.h"

#include "plekcoreutils/stringutils.h"

namespace {

constexpr int kShortestMinutes = 1;
constexpr int kLongestMinutes = 479;
constexpr std::uint32_t kMillisecondsPerMinute = 60000;

}  // namespace

std::optional<std::uint32_t> AutomaticLogoutThresholdMs(const std::optional<std::wstring>& minutesText) {
    // A missing value becomes 0, so the range test below covers it too.
    const int minutes = minutesText ? PlekCoreUtils::toInt(*minutesText) : 0;
    if (minutes < kShortestMinutes || minutes > kLongestMinutes) {
        return std::nullopt;
    }
    // The largest product, 479 * 60000 = 28740000, fits 32 bits.
    return static_cast<std::uint32_t>(minutes) * kMillisecondsPerMinute;
}
