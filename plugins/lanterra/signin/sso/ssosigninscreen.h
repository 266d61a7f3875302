#pragma once
// The screen factory function of the single-sign-on screen, as the life-cycle
// controller's screen factory builds it from its inputs: the view, then the controller
// over it, wired together (the view makes its message banners itself). Empty when an
// input that the screen needs is missing.

#include <memory>

#include "signin/iauthenticationscreencontroller.h"
#include "signin/screeninputs.h"

std::shared_ptr<IAuthenticationScreenController> MakeSSOSignInScreen(const ScreenInputs& inputs);
