#pragma once
// The e-mail address screen's controller.

#include <memory>

#include "signin/icontroller.h"
#include "signin/imessagedisplay.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IEmailScreenController : public virtual IObservableObject, public IMessageDisplay, public IController {
public:
    // Puts the address the framework holds into the screen.
    virtual void FillEmailAddress() = 0;
    virtual std::shared_ptr<IView> GetView() = 0;
};
