#pragma once
// What a reset prompt reports to the life-cycle controller. Its
// reports come with the screen.

#include "signin/iobserverobject.h"

class IResetQuelvoControllerObserver : public IObserverObject {};
