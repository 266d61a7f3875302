#pragma once
// The life-cycle view: hosts the sign-in screens in the hub window's sign-in frame. It
// makes a screen's window under the frame when the screen is first attached, switches
// from one screen to the next, hands banner messages and the busy and ready looks to
// the screen shown now, shows modal prompts over the frame, enables and disables the
// frame, and asks the hub window (its ILifecycleViewObserver) for room for a screen and
// for the room back.

#include <memory>

#include "signin/imessagedisplay.h"
#include "signin/imodaldialogwindow.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class ILifecycleView : public virtual IObservableObject, public IMessageDisplay {
public:
    // ShowMessage and HideMessage (slots 0, 1) reach the current screen; nothing
    // without one.
    virtual void Attach(std::shared_ptr<IView> screen) = 0;                      // 2
    virtual void SwitchTo(std::shared_ptr<IView> screen, bool hideCurrent) = 0;  // 3
    virtual void Detach(std::shared_ptr<IView> screen) = 0;                      // 4
    virtual void ShowModal(std::shared_ptr<IModalDialogWindow> dialog) = 0;      // 5
    virtual void EnableHostWindow() = 0;                                         // 6
    virtual void DisableHostWindow() = 0;                                        // 7
    virtual void SetBusy() = 0;                                                  // 8
    virtual void SetReady() = 0;                                                 // 9
};
