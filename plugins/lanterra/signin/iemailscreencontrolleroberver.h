#pragma once
// What the e-mail screen reports to the life-cycle controller. Its
// reports come with the screen.

#include "signin/iobserverobject.h"

class IEmailScreenControllerOberver : public IObserverObject {};
