#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "oq/vexaapi.h"

namespace OQ {

// The library windows of the process: for each handle its hosting native window and
// its DPI. The lock guards the table only; nothing is called while it is held.
class WindowTable {
public:
    struct Window {
        HWND native = nullptr;
        int dpi = 0;
    };

    static WindowTable& instance();

    HVEXAWND add(HWND native, int dpi);
    std::optional<Window> find(HVEXAWND handle) const;
    bool setDpi(HVEXAWND handle, int dpi);
    void clear();

private:
    mutable std::mutex m_lock;
    std::map<HVEXAWND, Window> m_windows;
    std::uintptr_t m_lastHandle = 0;
};

}  // namespace OQ
