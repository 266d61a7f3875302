#pragma once
// The base of every screen view: a switchable window with a message banner and the
// busy and ready looks that follow the framework's state.

#include "signin/imessagedisplay.h"
#include "signin/iswitchablewindow.h"

class IView : public ISwitchableWindow, public IMessageDisplay {
public:
    // The framework is working (signing in, discovering or signing out).
    virtual void SetBusy() = 0;  // 6
    // The framework is idle.
    virtual void SetReady() = 0;  // 7
    // True when the view lives inside the hub window and has no window outside it.
    virtual bool IsExternalWindowAbsent() = 0;  // 8
};
