#pragma once
// What the browser controller reports to the life-cycle controller: whether the
// framework wants the browser shown. The report comes with single sign-on.

#include "signin/iobserverobject.h"

class IBrowserControllerObserver : public IObserverObject {};
