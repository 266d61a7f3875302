#pragma once
// The automatic-logout controller as the hub window drives it: the idle watch (a tick
// every second while it runs), paused and resumed by reason texts. A reason is held
// once however often it is paused; the watch runs again when the last one is resumed.
// A controller that replaces another takes over the pauses it held, so that a change of
// the limit never restarts a watch that someone paused. All on the UI thread.

#include <string>
#include <vector>

class IAutomaticLogoutController {
public:
    virtual ~IAutomaticLogoutController() = default;
    // Starts the tick, unless it runs already or a pause reason is held.
    virtual void startInactivityTimer() = 0;
    virtual void stopInactivityTimer() = 0;
    // Stops the tick for the first reason held; holds the reason once.
    virtual void suspendAutomaticLogoutControl(const std::string& reason) = 0;
    // Lets go of the reason; with none left, starts the tick again.
    virtual void resumeAutomaticLogoutControl(std::string reason) = 0;
    // The reasons held now, in the order they came.
    virtual std::vector<std::string> GetPauseReasons() const = 0;
    // Holds the reasons that `previous` holds, before this one is started.
    virtual void TakeOverPauseReasons(const IAutomaticLogoutController& previous) = 0;
};
