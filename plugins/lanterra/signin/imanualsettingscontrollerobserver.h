#pragma once
// What the advanced server settings report to the life-cycle controller. Its
// reports come with the screen.

#include "signin/iobserverobject.h"

class IManualSettingsControllerObserver : public IObserverObject {};
