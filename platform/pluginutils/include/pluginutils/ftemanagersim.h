#pragma once
// Simulation controls of the coach-mark manager (pluginutils/ftemanager.h): what it
// knows, the tour, the coach marks shown with the rectangles their targets gave, and the
// user's buttons. Used by tests and the simulated client, never by the plug-in.
// pluginutils::sim::reset() forgets all of it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win32/types.h"

namespace pluginutils::sim {

// One showing of a coach mark.
struct FteShownMark {
    std::wstring name;
    std::int32_t id = 0;
    std::wstring text;
    std::int32_t placement = 0;
    // The target's rectangle in screen pixels when the coach mark was placed; nothing
    // when it had no target or the target gave none.
    std::optional<RECT> target;
};

struct FteState {
    // The coach marks known (Init), in the order given.
    std::vector<std::wstring> known;
    std::wstring nextText;
    std::wstring gotItText;
    std::wstring skipText;
    bool rightToLeft = false;
    // The tour set up, in order.
    std::vector<std::wstring> tour;
    // Every coach mark shown since the last reset, in order.
    std::vector<FteShownMark> shown;
    // The coach mark on screen now, if any.
    std::optional<std::wstring> showing;
};
FteState fteState();

// The user presses the shown coach mark's "Next" (on the last one: "Got it"): the next
// coach mark shows, or the tour ends. False, with nothing done, when none is shown.
bool pressFteNext();
// The user presses "Skip": the tour ends. False when no coach mark is shown.
bool pressFteSkip();

}  // namespace pluginutils::sim
