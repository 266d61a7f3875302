#pragma once
// The session-expired prompt's controller.

#include "signin/imodalscreencontroller.h"

class ISessionExpiryController : public IModalScreenController {
public:
    // Closes the prompt's box.
    virtual void Close() = 0;
    // Asks the framework to renew the single-sign-on session.
    virtual void RenewSSOSession() = 0;
};
