#pragma once
// Posting work to the UI thread. This is how the other stand-ins (the client utility
// library's dispatchers, the simulated service framework) put a step on the one UI
// queue that PostMessageW also feeds; the plug-in itself never includes this header.

#include <functional>

namespace win32::uiqueue {

// Appends a step to the UI thread's queue; any thread may call it. The step runs when
// the queue is pumped, in posting order with the posted window messages.
void post(std::function<void()> step);

}  // namespace win32::uiqueue
