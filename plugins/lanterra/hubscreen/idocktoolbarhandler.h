#pragma once
// What the docked window's buttons ask of the plug-in object, which implements it: a
// press of a tab button (the tab's id, signed as the dock keeps it) and the hub button's
// request to bring the hub window back. A plain interface.

#include "win32/types.h"

class IDockToolbarHandler {
public:
    virtual void OnDockButtonPressed(INT tabId) = 0;  // 0
    virtual void OnDockRestoreHub() = 0;              // 1

protected:
    ~IDockToolbarHandler() = default;
};
