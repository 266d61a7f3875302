#pragma once
// The single-sign-on screen's view.

#include "signin/iview.h"

class ISSOSignInScreenView : public IView {
public:
    // Sets the reset link's text again for the client's mode.
    virtual void UpdateResetLink(bool teamMessagingMode) = 0;
};
