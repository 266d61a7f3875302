#pragma once
// What a screen asks of the view that hosts it.

#include <memory>

#include "signin/iobserverobject.h"

class IView;

class ISwitchableWindowObserver : public IObserverObject {
public:
    // Fit the hub window to this size.
    virtual void OnSizeRequested(int width, int height) = 0;  // 1
    // Switch to this screen.
    virtual void OnSwitchRequested(std::shared_ptr<IView> screen) = 0;  // 2
};
