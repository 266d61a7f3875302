#pragma once
// The session-expired prompt's view: a host message box that offers to renew the
// single-sign-on session.

#include <cstdint>

#include "signin/imodaldialogwindow.h"
#include "signin/iobservableobject.h"

class ISessionExpiryView : public IModalDialogWindow, public virtual IObservableObject {
public:
    virtual void SetSsoState(int state) = 0;                   // 3
    virtual void SetExpirationTimeMin(std::int64_t time) = 0;  // 4: microseconds
    virtual void Close() = 0;                                  // 5
};
