#pragma once
// What the life-cycle view asks of the window that hosts it.

#include "signin/iobserverobject.h"

class ILifecycleViewObserver : public IObserverObject {
public:
    // A sign-in screen needs `width` and `height` more pixels (either may be 0 or less:
    // no more room in that direction).
    virtual void OnViewSizeChanged(int width, int height) = 0;  // 1
    // The screen no longer needs the extra room.
    virtual void OnViewSizeRestored() = 0;  // 2
};
