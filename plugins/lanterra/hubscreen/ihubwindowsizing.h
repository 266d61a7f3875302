#pragma once
// What "UpdateSizeCmd" reads and changes of the hub window: the sizes that other
// plug-ins report for the areas of the wide layout, the minimum size they make, the last
// size of the window, whether the user sized it, and its size. The hub window implements
// it.

#include "win32/types.h"

class IHubWindowSizing {
public:
    // The areas whose size the hub window's minimum follows.
    enum Area : int {
        MainArea = 0,
        SideArea = 1,
    };

    virtual ~IHubWindowSizing() = default;

    // 96-dpi units.
    virtual void SetAreaSize(Area area, SIZE size) = 0;
    // The minimum outer size of the hub layout, in pixels.
    virtual int GetMinTrackWidth() const = 0;
    virtual int GetMinTrackHeight() const = 0;
    // The window's size as last recorded (0 by 0 before any).
    virtual SIZE GetLastSize() const = 0;
    virtual bool IsResizedByUser() const = 0;
    virtual void ClearResizedByUser() = 0;
    // Gives the window that size, in place, without activating it.
    virtual void ResizeWindow(int width, int height) = 0;
};
