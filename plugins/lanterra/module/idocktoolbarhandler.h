#pragma once
// What the docked window's buttons ask of the plug-in object. A plain interface.

#include "win32/types.h"

class IDockToolbarHandler {
public:
    virtual void OnDockButtonPressed(DWORD tabId) = 0;  // 0
    virtual void OnDockRestoreHub() = 0;                // 1

protected:
    ~IDockToolbarHandler() = default;
};
