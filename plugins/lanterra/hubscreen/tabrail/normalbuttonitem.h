#pragma once
// The button of one hub tab in the rail: a check of the button selects its tab through
// the panel (a click, the keyboard, the hub screen's selections, the "More" menu), and it
// takes Enter and space into the tab's content and the arrows to "More".

#include "hubscreen/tabrail/tabbuttonitem.h"

class NormalButtonItem : public TabButtonItem {
public:
    // BM_SETCHECK (never handled: the library keeps the state) and WM_KEYDOWN; the
    // rest as TabButtonItem.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // A check (state 1) selects the tab, notifying the host unless lParam is 1 (the
    // panel's own check of a new first tab); state 0 ends the handled check.
    void OnCheckedChanged(UINT message, WPARAM state, LPARAM lParam, BOOL& handled);
    void OnKeyDown(UINT message, WPARAM key, BOOL& handled);

private:
    bool FocusContent();
    bool ArrowToMore(bool up, BOOL& handled);

    bool m_checked = false;
};
