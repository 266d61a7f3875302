#pragma once
// What the single-sign-on screen's view reports; its controller relays the Sign In
// button, the advanced settings, the reset link and the showing of the view to its own
// observers (the life-cycle controller). Each report does nothing unless the observer
// takes it.

#include "signin/iobserverobject.h"

class ISSOSignInScreenViewOberver : public IObserverObject {
public:
    virtual void OnMessagePressed() {}         // 1
    virtual void OnViewCreated() {}            // 2
    virtual void OnSignInButtonPressed() {}    // 3
    virtual void OnManualSettingsPressed() {}  // 4
    virtual void OnResetButtonPressed() {}     // 5
    virtual void OnSSOViewDisplayed() {}       // 6
};
