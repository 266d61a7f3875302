#pragma once
// The notification-area icon's owner-drawn presence menu: opened by a right click on the
// icon, drawn at the DPI the hub window gives it, and the handler of its commands.

#include "hubwindow/menus/iownerdrawnmenuhost.h"
#include "win32/types.h"

class INotificationAreaMenu : public IOwnerDrawnMenuHost {
public:
    virtual void SetDpi(int dpi) = 0;
    // Opens the menu at the pointer (the icon's right click).
    virtual void Show() = 0;
    // WM_COMMAND: a presence choice of the menu shown last; clears `handled` so that the
    // rest of the message map sees the command too, unless the user's presence may not
    // change now, which keeps the command from going further.
    virtual LRESULT OnCommand(WPARAM wParam, BOOL& handled) = 0;
};
