/*
 * Joins message display, progress display and observation in one interface for driving the screen.
 */
#pragma once
// The check-your-e-mail screen's controller.

#include <memory>

#include "signin/icontroller.h"
#include "signin/imessagedisplay.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class ICheckEmailController : public virtual IObservableObject, public IMessageDisplay, public IController {
public:
    // Typed as the plain IView, so SetMessageText is not offered here.
    virtual std::shared_ptr<IView> GetView() = 0;
};
