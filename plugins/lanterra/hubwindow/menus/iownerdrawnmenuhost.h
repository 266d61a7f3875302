#pragma once
// A menu whose items the hub window's owner-drawn menu messages draw: the settings
// pop-up, the notification-area menu and the tab rail's "More" menu each have one.

#include "win32/types.h"

class IOwnerDrawnMenuHost {
public:
    virtual ~IOwnerDrawnMenuHost() = default;
    // WM_DRAWITEM and WM_MEASUREITEM with their parameters.
    virtual void DrawItem(WPARAM wParam, LPARAM lParam) = 0;
    virtual void MeasureItem(WPARAM wParam, LPARAM lParam) = 0;
    // WM_MENUCHAR: true, with the answer in `result`, when an item of the menu has the
    // mnemonic.
    virtual bool ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};
