#pragma once
// A library window as a value: the handle of one library window, or none.

#include "oq/vexaapi.h"

namespace OQ {

class CVexaWindow {
public:
    CVexaWindow() = default;
    explicit CVexaWindow(HVEXAWND window) : m_window(window) {}

    HVEXAWND GetHandle() const { return m_window; }
    bool IsNull() const { return m_window == nullptr; }

private:
    HVEXAWND m_window = nullptr;
};

}  // namespace OQ
