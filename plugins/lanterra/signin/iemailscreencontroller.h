#pragma once
// The e-mail address screen's controller.

#include <memory>

#include "signin/icontroller.h"
#include "signin/imessagedisplay.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IEmailScreenController : public virtual IObservableObject, public IMessageDisplay, public IController {
public:
    virtual std::shared_ptr<IView> GetView() = 0;
    // Hides the message and puts the address that the framework holds into the address
    // field, with the focus there.
    virtual void FillEmailAddress() = 0;
};
