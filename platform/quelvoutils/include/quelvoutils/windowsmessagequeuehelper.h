#pragma once
// Putting steps on the UI thread. Each step runs later, when the UI queue is pumped,
// after the current message, in the order the steps were queued. Any thread may call.

#include <functional>

namespace quelvoutils {

class WindowsMessageQueueHelper {
public:
    WindowsMessageQueueHelper() = delete;

    static void dispatchForExecution(std::function<void()> step);
    static void dispatchForExecutionTr1(std::function<void()> step);
    static void runOnMainThread(std::function<void()> step);
};

}  // namespace quelvoutils
