#pragma once
// The hub window's sign-in frame as the parent of the sign-in screens: one window of the
// window class library, the frame in which the life-cycle view shows them.

#include "oq/vexaapi.h"
#include "signin/ivisualwindow.h"

class VexaWindowHandle final : public IVisualWindow {
public:
    explicit VexaWindowHandle(HVEXAWND window) : m_window(window) {}
    HVEXAWND GetHandle() const { return m_window; }

private:
    HVEXAWND m_window;
};
