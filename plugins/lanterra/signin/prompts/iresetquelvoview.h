#pragma once
// A reset prompt's view: a host message box shown over the sign-in frame.

#include "signin/imodaldialogwindow.h"
#include "signin/iobservableobject.h"

class IResetQuelvoView : public IModalDialogWindow, public virtual IObservableObject {};
