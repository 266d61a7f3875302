#pragma once
// Simulation controls of the waits (win32/wait.h), for tests that run a thread of the
// plug-in: see when it has gone back to waiting, and make its waits fail. The awaiting
// control blocks the caller on the waits' own signal, never by polling. Used by tests
// and the simulated client, never by the plug-in. win32::sim::reset() clears them.

#include <chrono>
#include <cstddef>

namespace win32::sim {

// Waits of WaitForSingleObject and WaitForMultipleObjects begun since the last reset.
std::size_t kernelWaitsBegun();
// Blocks until at least `waitsBegun` waits have begun and a thread is blocked in one now;
// false when `timeout` (real time) passes first.
bool awaitThreadBlockedInWait(std::size_t waitsBegun, std::chrono::milliseconds timeout);
// The next `count` waits of WaitForMultipleObjects fail with WAIT_FAILED, a wait that is
// blocked now first.
void failMultipleObjectWaits(std::size_t count);

}  // namespace win32::sim
