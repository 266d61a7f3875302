#pragma once
// The limit of the automatic logout from the "ForceLogoutTimerDesktop" text (whole
// minutes): from 1 to 479 minutes it is that many times 60000 ms; 0, negative values,
// 480 and above, a text that is no number, an empty text and no value at all switch the
// automatic logout off (nothing).

#include <cstdint>
#include <optional>
#include <string>

std::optional<std::uint32_t> AutomaticLogoutThresholdMs(const std::optional<std::wstring>& minutesText);
