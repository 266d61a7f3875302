/*
 * Turns session times into whole minutes and picks a prompt's text id from them.
 */
#include "signin/prompts/sessionprompttext.h"

namespace {

constexpr std::int64_t kMicrosecondsPerMinute = 60'000'000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kOneHour = 60;
constexpr UINT kAboutToExpire = 236;
constexpr UINT kExpiresInAnHour = 237;

}  // namespace

std::int64_t MinutesFromMicroseconds(std::int64_t microseconds) {
    return microseconds / kMicrosecondsPerMinute;
}

std::int64_t MinutesFromSeconds(std::int64_t seconds) { return seconds / kSecondsPerMinute; }

UINT AboutToExpireBodyStringId(std::int64_t minutes) {
    // 61 minutes give 236 and 60 give 237; 3,659 seconds are cut to 60 minutes, so they give 237
    // too.
    return minutes > kOneHour ? kAboutToExpire : kExpiresInAnHour;
}
