#pragma once
// The hub window's side of the automatic logout: other plug-ins pause and resume the
// watch of the user's idle time by a reason text (through the plug-in object's hub
// operation), and the automatic-logout controller asks for the sign-out when the idle
// time has run out. All on the UI thread.

#include <string>

class IAutoLogoutHandler {
public:
    virtual ~IAutoLogoutHandler() = default;
    // Pauses the watch for the reason; a reason counts once however often it is given.
    // Nothing while automatic logout is off.
    virtual void suspendAutomaticLogout(std::string reason) = 0;
    // Ends the pause of that reason; the watch runs again once no reason is left.
    // Nothing while automatic logout is off.
    virtual void resumeAutomaticLogoutControl(std::string reason) = 0;
    // The idle time ran out: signs the user out.
    virtual void logoutOnInactivityTimeout() = 0;
};
