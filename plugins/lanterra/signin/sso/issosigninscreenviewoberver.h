#pragma once
// What the single-sign-on screen's view reports to its controller, and what the
// controller relays to the life-cycle controller. Each report does nothing unless the
// observer takes it. The banner's press (slot 1) is never sent by this view: the view
// reports it as OnManualSettingsPressed.

#include "signin/banner/imessagewidgetviewobserver.h"

class ISSOSignInScreenViewOberver : public IMessageWidgetViewObserver {
public:
    // The view's window exists now.
    virtual void OnViewCreated() {}  // 2
    // "Sign In" was clicked.
    virtual void OnSignInButtonPressed() {}    // 3
    virtual void OnManualSettingsPressed() {}  // 4
    // The reset link was clicked.
    virtual void OnResetButtonPressed() {}  // 5
    // The view was shown.
    virtual void OnSSOViewDisplayed() {}  // 6
};
