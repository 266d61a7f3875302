#pragma once
// What the configuration value "ForceLogoutTimerDesktop" (whole minutes without input
// before the client signs the user out) asks for.

#include <cstdint>
#include <string_view>

struct AutomaticLogoutSetting {
    enum Kind {
        Off,       // unset, empty or 0: the normal "off"
        Watch,     // 1 to 479 minutes
        Rejected,  // a number outside 1 to 479, or a text that is no number: off as well
    };
    Kind kind = Off;
    // The idle time after which the user is signed out, in milliseconds; 0 unless Watch.
    std::uint32_t thresholdMs = 0;
};

inline constexpr int kLongestAutomaticLogoutMinutes = 479;

// `defined`: whether the configuration holds the value at all.
AutomaticLogoutSetting ReadAutomaticLogoutSetting(bool defined, std::wstring_view text);
