#pragma once
// The "More" button at the end of the rail, shown while tabs stand behind it: it counts
// as checked for the keyboard, takes the arrows to the tab buttons beside it, and its
// label shows whether it has the keyboard focus. A press opens the "More" menu through
// the panel (its notice, WM_COMMAND 20856, reaches the panel).

#include "hubscreen/tabrail/tabbuttonitem.h"

class MoreButtonItem : public TabButtonItem {
public:
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

private:
    // The shown button before (up) or after "More", which then gets the focus and the
    // check; false when there is none.
    bool StepTo(bool up);
};
