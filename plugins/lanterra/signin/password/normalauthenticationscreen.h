#pragma once
// The screen factory function of the user-name-and-password screen, as the life-cycle
// controller's screen factory builds it from its inputs: the command-line controller
// first, then the view, then the controller over both, wired together (the view makes
// its message banners itself). Empty when an input that the screen needs is missing.

#include <memory>

#include "signin/iauthenticationscreencontroller.h"
#include "signin/screeninputs.h"

std::shared_ptr<IAuthenticationScreenController> MakeNormalAuthenticationScreen(const ScreenInputs& inputs);
