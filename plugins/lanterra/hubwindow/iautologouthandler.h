#pragma once
// The hub window's side of the automatic logout: other parts of the client pause and
// resume the idle watch by a reason text, and the automatic-logout controller asks for
// the sign-out when the user has been idle too long. All on the UI thread.

#include <string>

class IAutoLogoutHandler {
public:
    virtual ~IAutoLogoutHandler() = default;
    virtual void suspendAutomaticLogout(std::string reason) = 0;
    virtual void resumeAutomaticLogoutControl(std::string reason) = 0;
    virtual void logoutOnInactivityTimeout() = 0;
};
