#pragma once
// What the check-your-e-mail screen's view tells its controller.

#include "signin/iobserverobject.h"

class ICheckEmailViewOberver : public IObserverObject {
public:
    // "Already verified your account?"
    virtual void OnAlreadyVerifiedPressed() = 0;  // 1
    // "Didn't get the email? Resend verification."
    virtual void OnResendVerificationPressed() = 0;  // 2
    // "Switch Account"
    virtual void OnSwitchAccountPressed() = 0;  // 3
    // The view's window exists now.
    virtual void OnViewCreated() = 0;  // 4
    // The view's window is shown again.
    virtual void OnViewShown() = 0;  // 5
};
