#pragma once
// The values the session prompts compute from the framework's remaining times: whole
// minutes (signed, truncated toward zero), and the about-to-expire prompt's body, which
// says "in an hour" for 60 minutes or less (also for a negative number).

#include <cstdint>

#include "win32/types.h"

std::int64_t MinutesFromMicroseconds(std::int64_t microseconds);
std::int64_t MinutesFromSeconds(std::int64_t seconds);
UINT AboutToExpireBodyStringId(std::int64_t minutes);
