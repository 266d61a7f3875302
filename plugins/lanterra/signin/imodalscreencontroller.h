#pragma once
// What the controllers of the screens that are modal dialogs or message boxes share
// (advanced server settings, the two reset prompts, the two session prompts): the
// dialog that the life-cycle view shows modally.

#include <memory>

#include "signin/imodaldialogwindow.h"
#include "signin/iobservableobject.h"

class IModalScreenController : public virtual IObservableObject {
public:
    virtual std::shared_ptr<IModalDialogWindow> GetView() = 0;
};
