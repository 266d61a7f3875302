/*
 * Picks the look with one switch over the framework's state. The hub view is tested first, so it
 * gives Ready even for a state such as SIGNINGOUT.
 */
#include "lifecycle/screenlook.h"

#include "qarn/lifecycle.h"

ScreenLook ScreenLookFor(bool inHubView, int state) {
    using namespace QarnUnified::LifeCycleStateEnum;
    if (inHubView) {
        return ScreenLook::Ready;
    }
    switch (state) {
        case SIGNINGOUT:
        case SIGNINGIN:
        case DISCOVERING:
            return ScreenLook::Busy;
        case SIGNEDOUT:
        case SIGNEDIN:
        case BROWSER_DISPLAYED:
            return ScreenLook::Ready;
        default:
            return ScreenLook::Unchanged;
    }
}
