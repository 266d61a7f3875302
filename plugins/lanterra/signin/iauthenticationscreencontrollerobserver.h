#pragma once
// What a sign-in screen (user name and password, single sign-on) reports to the
// life-cycle controller. Its
// reports come with the screen.

#include "signin/iobserverobject.h"

class IAuthenticationScreenControllerObserver : public IObserverObject {};
