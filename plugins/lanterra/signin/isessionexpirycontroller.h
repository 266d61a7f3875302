#pragma once
// The session-expired prompt's controller.

#include "signin/imodalscreencontroller.h"

class ISessionExpiryController : public IModalScreenController {};
