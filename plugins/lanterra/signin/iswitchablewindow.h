#pragma once
// A screen that the life-cycle view shows inside the hub window's sign-in frame. Every
// operation that touches the window does nothing while the window does not exist.

#include <memory>

#include "signin/iobservableobject.h"
#include "signin/ivisualwindow.h"

class ISwitchableWindow : public virtual IObservableObject {
public:
    // Makes the screen's window from its layout template as a child of `parent`.
    virtual void Initialize(std::shared_ptr<IVisualWindow> parent) = 0;  // 0
    virtual bool HasWindow() = 0;                                        // 1
    // Shows the window and gives it the keyboard focus.
    virtual void ShowWindow() = 0;  // 2
    virtual void HideWindow() = 0;  // 3
    virtual void Enable() = 0;      // 4
    virtual void Disable() = 0;     // 5
};
