#pragma once
// The first-run tour of the hub screen: the five coach marks the hub window describes to
// the coach-mark manager, the controls they point at, and how a target's rectangle is
// scaled to the hub screen's DPI.

#include <array>
#include <cstdint>
#include <vector>

#include "win32/types.h"

struct FirstRunCoachMark {
    const wchar_t* name;
    std::int32_t id;
    UINT textStringId;
    // The coach-mark manager's placement code.
    std::int32_t placement;
    // The hub screen's control it points at; 0: none, so it is never part of the tour.
    UINT targetId;
};

// "PresenceArea", "CallSettings", "MultiLine", "NotificationCenter", "JoinMeeting".
extern const std::array<FirstRunCoachMark, 5> kFirstRunCoachMarks;

// The texts of the coach marks' buttons: moving on, finishing, skipping the rest.
inline constexpr UINT kFteNextString = 251;
inline constexpr UINT kFteGotItString = 253;
inline constexpr UINT kFteSkipString = 252;

// The coach marks of the tour in order: those with a target, without the presence area
// in phone mode.
std::vector<FirstRunCoachMark> FirstRunTour(bool phoneMode);

// A coordinate in 96-dpi units scaled to `dpi`: in single precision, rounded away from
// zero just short of one half, then truncated toward zero.
int ScaleFteCoordinate(int value, int dpi);
