#pragma once
// The life-cycle view: hosts the sign-in screens inside the hub window and asks the
// window, through its observers, for more room for a screen and for the room back. Its
// own operations come with the sign-in life cycle; the hub window only registers with it.

#include "signin/iobservableobject.h"

class ILifecycleView : public virtual IObservableObject {};
