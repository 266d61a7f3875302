#pragma once
// The area behind the docked window's buttons (element 20501), subclassed by the dock: a
// press on it starts a drag of the dock, also while the dock is slid out.

#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"

class DockWindow;

class BackgroundAreaWindow final : public OQ::CVexaWindowImpl<BackgroundAreaWindow, OQ::CVexaWindow> {
public:
    explicit BackgroundAreaWindow(DockWindow& owner) : m_owner(owner) {}

    // WM_LBUTTONDOWN starts the owner's drag at the press (the low and the high word of
    // lParam); the message goes on to the library.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

private:
    DockWindow& m_owner;
};
