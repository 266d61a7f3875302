#pragma once
// The session-about-to-expire prompt's controller.

#include "signin/imodalscreencontroller.h"

class ISessionAboutExpiryController : public IModalScreenController {
public:
    // Asks the framework to refresh the session.
    virtual void RefreshOAuthSession() = 0;
    // Closes the prompt's box.
    virtual void Close() = 0;
};
