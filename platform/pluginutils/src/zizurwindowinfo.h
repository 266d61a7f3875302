#pragma once

#include "pluginutils/izizurwindowinfo.h"

namespace pluginutils {

// A copy of one saved placement, as the window manager hands it out.
class ZizurWindowInfo final : public IZizurWindowInfo {
public:
    ZizurWindowInfo(const RECT& rect, WindowState state) : m_rect(rect), m_state(state) {}

    RECT getWindowRect() const override { return m_rect; }
    WindowState getWindowState() const override { return m_state; }

private:
    RECT m_rect;
    WindowState m_state;
};

}  // namespace pluginutils
