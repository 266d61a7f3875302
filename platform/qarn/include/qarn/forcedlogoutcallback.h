#pragma once
// Told by the presence service when the server has ended the user's session (another
// client signed in with the same account, or the connection to the server was lost),
// on the thread on which the framework learns it, which may be any thread.

#include <string>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

class ForcedLogoutCallback : public UnifiedCallback {
public:
    // Why the session ended.
    enum Reason : int { OtherClientLogin = 0, ConnectionLost = 1 };

    ~ForcedLogoutCallback() override;
    std::string getName() const override;
    // The session was ended for `reason` (a Reason, or a value the framework adds later);
    // does nothing unless overridden.
    virtual void OnForcedLogout(int reason);
};

}  // namespace QarnUnified
