#pragma once
// What a screen asks of the view that hosts it.

#include <memory>

#include "signin/iobserverobject.h"

class IView;

class ISwitchableWindowObserver : public IObserverObject {
public:
    // Grow the hub window by these amounts, in pixels: how much more room the screen
    // needs than its host has. Zero or negative amounts ask for no growth on that side.
    virtual void OnSizeRequested(int width, int height) = 0;  // 1
    // Switch to this screen.
    virtual void OnSwitchRequested(std::shared_ptr<IView> screen) = 0;  // 2
};
