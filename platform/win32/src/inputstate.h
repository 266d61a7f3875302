#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "win32/inputsim.h"

namespace win32 {

// The input side of the desktop: the cursor, the keys held down, the synthetic input
// taken, and the keyboard hooks of the threads. Hook procedures are called with the
// lock released.
class InputState {
public:
    static InputState& instance();

    POINT cursor() const;
    void setCursor(POINT point);

    HWND capture() const;
    // The window that held the capture before.
    HWND setCapture(HWND window);

    bool isDown(UINT key) const;
    void setDown(UINT key, bool down);

    bool refusesSynthetic() const;
    void setRefusesSynthetic(bool refused);
    void recordSent(const sim::SentInput& input);
    std::vector<sim::SentInput> sent() const;
    std::size_t droppedSent() const;

    HHOOK addHook(HOOKPROC procedure, DWORD thread);
    bool removeHook(HHOOK hook);
    // The thread's first hook (the one installed last), or the one after `hook`.
    struct Hook {
        HHOOK handle = nullptr;
        HOOKPROC procedure = nullptr;
    };
    std::optional<Hook> firstHook(DWORD thread) const;
    std::optional<Hook> nextHook(HHOOK hook) const;
    std::size_t hookCount() const;

    void reset();

private:
    struct Installed {
        HHOOK handle = nullptr;
        HOOKPROC procedure = nullptr;
        DWORD thread = 0;
    };

    InputState() = default;

    mutable std::mutex m_mutex;
    POINT m_cursor;
    HWND m_capture = nullptr;
    std::set<UINT> m_down;
    bool m_refusesSynthetic = false;
    simjournal::BoundedJournal<sim::SentInput> m_sent;
    std::vector<Installed> m_hooks;  // in installation order: the last is called first
    std::uintptr_t m_nextHook = 0x5600000;
};

// The window, when it still exists: a destroyed window holds no capture.
HWND LiveCapture(HWND window);

}  // namespace win32
