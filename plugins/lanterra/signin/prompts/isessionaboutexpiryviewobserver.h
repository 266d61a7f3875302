#pragma once
// What the session-about-to-expire prompt's view tells its controller.

#include "signin/iobserverobject.h"

class ISessionAboutExpiryViewObserver : public IObserverObject {
public:
    // The view is about to decide on its box: it wants the session's state and time.
    virtual void OnViewReady() = 0;
    virtual void OnRefreshPressed() = 0;
    virtual void OnDismissed() = 0;
};
