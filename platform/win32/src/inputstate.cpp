/*
 * Holds the simulated input state for the whole process. Each member that touches this state takes
 * the one mutex for its whole body, so a single call is atomic but a sequence of calls is not, and
 * no such member may call another while holding the lock. Hooks of different threads share one
 * vector; firstHook enters a thread's chain and nextHook continues it from a handle, both
 * returning copies that stay usable once the lock is gone.
 */
#include "inputstate.h"

#include <algorithm>
#include <utility>

#include "desktop.h"

namespace win32 {

HWND LiveCapture(HWND window) { return Desktop::instance().isWindow(window) ? window : nullptr; }

InputState& InputState::instance() {
    static InputState state;
    return state;
}

POINT InputState::cursor() const {
    std::lock_guard lock(m_mutex);
    return m_cursor;
}

void InputState::setCursor(POINT point) {
    std::lock_guard lock(m_mutex);
    m_cursor = point;
}

HWND InputState::capture() const {
    std::lock_guard lock(m_mutex);
    return m_capture;
}

HWND InputState::setCapture(HWND window) {
    std::lock_guard lock(m_mutex);
    // Reading the old window and storing the new one under one lock keeps another setCapture from
    // slipping in between.
    return std::exchange(m_capture, window);
}

bool InputState::isDown(UINT key) const {
    std::lock_guard lock(m_mutex);
    return m_down.count(key) != 0;
}

void InputState::setDown(UINT key, bool down) {
    std::lock_guard lock(m_mutex);
    if (down) {
        m_down.insert(key);
    } else {
        m_down.erase(key);
    }
}

bool InputState::refusesSynthetic() const {
    std::lock_guard lock(m_mutex);
    return m_refusesSynthetic;
}

void InputState::setRefusesSynthetic(bool refused) {
    std::lock_guard lock(m_mutex);
    m_refusesSynthetic = refused;
}

void InputState::recordSent(const sim::SentInput& input) {
    std::lock_guard lock(m_mutex);
    m_sent.push_back(input);
}

std::vector<sim::SentInput> InputState::sent() const {
    std::lock_guard lock(m_mutex);
    return m_sent.toVector();
}

std::size_t InputState::droppedSent() const {
    std::lock_guard lock(m_mutex);
    return m_sent.dropped();
}

HHOOK InputState::addHook(HOOKPROC procedure, DWORD thread) {
    std::lock_guard lock(m_mutex);
    const auto handle = reinterpret_cast<HHOOK>(m_nextHook);
    // The first hook gets 0x5600000 and the next 0x5600004, so a removed handle is not handed out
    // again.
    m_nextHook += 4;
    m_hooks.push_back(Installed{handle, procedure, thread});
    return handle;
}

bool InputState::removeHook(HHOOK hook) {
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_hooks, [hook](const Installed& installed) { return installed.handle == hook; }) !=
           0;
}

std::optional<InputState::Hook> InputState::firstHook(DWORD thread) const {
    std::lock_guard lock(m_mutex);
    // With A and C on thread 1 and B on thread 2, installed as A, B, C, firstHook(1) gives C and
    // nextHook(C) passes over B to A.
    for (auto installed = m_hooks.rbegin(); installed != m_hooks.rend(); ++installed) {
        if (installed->thread == thread) {
            return Hook{installed->handle, installed->procedure};
        }
    }
    return std::nullopt;
}

std::optional<InputState::Hook> InputState::nextHook(HHOOK hook) const {
    std::lock_guard lock(m_mutex);
    const auto current = std::find_if(m_hooks.rbegin(), m_hooks.rend(), [hook](const Installed& installed) {
        return installed.handle == hook;
    });
    // A hook that has been removed has no place in the order any more, so the chain ends here.
    if (current == m_hooks.rend()) {
        return std::nullopt;
    }
    for (auto next = current + 1; next != m_hooks.rend(); ++next) {
        if (next->thread == current->thread) {
            return Hook{next->handle, next->procedure};
        }
    }
    return std::nullopt;
}

std::size_t InputState::hookCount() const {
    std::lock_guard lock(m_mutex);
    return m_hooks.size();
}

// The handle counter is left as it is, so a handle from before the reset cannot match a hook added
// later.
void InputState::reset() {
    std::lock_guard lock(m_mutex);
    m_cursor = POINT{};
    m_capture = nullptr;
    m_down.clear();
    m_refusesSynthetic = false;
    m_sent.clear();
    m_hooks.clear();
}

}  // namespace win32
