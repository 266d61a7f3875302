#pragma once
// The watch of the user's idle time while automatic logout is on: once a second (a
// callback timer of the plug-in utility library) it reads the time since the user's last
// input and, once that exceeds its threshold, stops its timer and asks its handler (the
// hub window, held weakly) for the sign-out. Other parts of the client pause the watch
// for as long as some activity of theirs lasts, each pause named by a reason. The hub
// window makes one when the user signs in and whenever the limit changes, and drops it at
// sign-out; destroying it stops its timer. UI thread only. Its body comes with the
// sign-in listeners.

#include <string>

class IAutomaticLogoutController {
public:
    virtual ~IAutomaticLogoutController() = default;

    // Starts the tick timer; a timer that runs already is kept (failed check logged).
    virtual void startInactivityTimer() = 0;
    // Ends the tick timer; nothing but a failed check when none runs.
    virtual void stopInactivityTimer() = 0;
    // Pauses the watch for the reason: the first reason stops the tick timer; a reason
    // held already changes nothing.
    virtual void suspendAutomaticLogout(std::string reason) = 0;
    // Removes the reason; once none is left the tick timer starts again. A reason not
    // held changes nothing but logs "Trying to remove session that isn't tracked as
    // ongoing." (level 3).
    virtual void resumeAutomaticLogoutControl(std::string reason) = 0;
};
