#pragma once

#include <mutex>
#include <vector>

#include "win32/sim.h"

namespace win32 {

// The registered hot keys. Registrations of windows that no longer exist are forgotten.
class HotKeyTable {
public:
    static HotKeyTable& instance();

    bool add(const sim::HotKey& hotKey);
    bool remove(HWND window, int id);
    std::vector<sim::HotKey> live();
    void reset();

private:
    HotKeyTable() = default;
    void forgetDeadWindows();

    std::mutex m_mutex;
    std::vector<sim::HotKey> m_hotKeys;
};

}  // namespace win32
