#pragma once
// The progress screen's controller: it shows the framework's progress while it works.

#include <memory>

#include "signin/icontroller.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class ISpinnerScreenController : public virtual IObservableObject, public IController {
public:
    virtual std::shared_ptr<IView> GetView() = 0;
};
