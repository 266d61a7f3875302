#pragma once
// What the session-expired prompt's view tells its controller.

#include "signin/iobserverobject.h"

class ISessionExpiryViewObserver : public IObserverObject {
public:
    // The view is about to show its box: it wants the session's state and time.
    virtual void OnViewReady() = 0;
    virtual void OnRenewPressed() = 0;
    virtual void OnDismissed() = 0;
};
