/*
 * Posts steps to the simulated UI queue; the three names behave alike, and even runOnMainThread
 * queues its step instead of calling it directly.
 */
#include "quelvoutils/windowsmessagequeuehelper.h"

#include "win32/uiqueue.h"

namespace quelvoutils {

void WindowsMessageQueueHelper::dispatchForExecution(std::function<void()> step) {
    win32::uiqueue::post(std::move(step));
}

void WindowsMessageQueueHelper::dispatchForExecutionTr1(std::function<void()> step) {
    win32::uiqueue::post(std::move(step));
}

void WindowsMessageQueueHelper::runOnMainThread(std::function<void()> step) {
    win32::uiqueue::post(std::move(step));
}

}  // namespace quelvoutils
