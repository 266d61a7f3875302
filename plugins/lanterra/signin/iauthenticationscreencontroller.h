#pragma once
// The controller of a screen on which the user signs in: user name and password, or
// single sign-on.

#include <memory>

#include "signin/imessagedisplay.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IAuthenticationScreenController : public virtual IObservableObject, public IMessageDisplay {
public:
    virtual std::shared_ptr<IView> GetView() = 0;
};
