#pragma once
// DockStackPanel, the docked window's stack of tab buttons (element 20430): the library's
// stack panel, top-down, with the arrangement value 3 that the dock sets. A click
// notice (WM_COMMAND) of one of its buttons (DockWindowButton) goes to the dock's
// toolbar handler, unless the button reported that click itself; every message then
// goes on to the library's stack-panel processing.

#include "hubscreen/idocktoolbarhandler.h"
#include "oq/vexastackpanel.h"

class DockStackPanel final : public OQ::VexaStackPanel {
public:
    explicit DockStackPanel(IDockToolbarHandler* handler) : OQ::VexaStackPanel(Vertical), mHandler(handler) {}

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

private:
    IDockToolbarHandler* mHandler;  // not owned
};
