#pragma once
// Simulation controls of the Windows stand-in: pump the UI queue, drive the one clock,
// look at the windows. Used by tests and by the simulated client, never by the plug-in.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win32/types.h"

namespace win32::sim {

struct WindowSnapshot {
    HWND handle = nullptr;
    std::wstring className;
    std::wstring text;
    bool visible = false;
    bool enabled = true;
    bool minimized = false;
    RECT rect;
    HWND parent = nullptr;
};

// Runs every posted message and step, including those posted while it runs, until the
// queue is empty. Returns how many ran.
std::size_t pump();

// The clock. Manual mode (the default, for tests) stands still until advance(); real
// mode follows the machine's monotonic clock.
void useManualClock(std::uint64_t startMs = 0);
void useRealClock();
bool isManualClock();
std::uint64_t now();

// Manual clock: moves time forward by `ms`, firing each timer that falls due in due
// order at its due time, and pumping the queue after each.
void advance(std::uint64_t ms);

// Real clock: fires the timers that are due now and pumps after each. Returns how many fired.
std::size_t runDueTimers();

// Milliseconds until the earliest timer falls due, or nothing when no timer runs.
std::optional<std::uint64_t> untilNextTimer();

// All live windows, in creation order.
std::vector<WindowSnapshot> windows();
std::size_t pendingMessages();

// Forgets every window, timer and queued message without sending anything, and
// returns to a manual clock at 0. Registered classes and window messages stay.
void reset();

}  // namespace win32::sim
