#pragma once

#include "win32/types.h"

namespace win32 {

// The process that the message now being handled on this thread came from. A scope
// opens around each call of a window procedure for a delivered message and restores the
// previous sender when it closes, so that nested messages see their own sender and the
// outer message its own again afterwards.
class SenderScope {
public:
    explicit SenderScope(DWORD process);
    ~SenderScope();
    SenderScope(const SenderScope&) = delete;
    SenderScope& operator=(const SenderScope&) = delete;

    // 0 while the thread handles no message.
    static DWORD current();

private:
    DWORD m_previous;
};

}  // namespace win32
