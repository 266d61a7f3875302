#pragma once
// The session-about-to-expire prompt's view: a host message box that offers to refresh
// the session.

#include <cstdint>

#include "signin/imodaldialogwindow.h"
#include "signin/iobservableobject.h"

class ISessionAboutExpiryView : public IModalDialogWindow, public virtual IObservableObject {
public:
    virtual void SetSsoState(int state) = 0;                   // 3
    virtual void SetExpirationTimeMin(std::int64_t time) = 0;  // 4: seconds
    virtual void Close() = 0;                                  // 5
};
