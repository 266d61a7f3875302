#pragma once
// The session-about-to-expire prompt's controller.

#include "signin/imodalscreencontroller.h"

class ISessionAboutExpiryController : public IModalScreenController {};
