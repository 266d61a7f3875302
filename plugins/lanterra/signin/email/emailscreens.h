#pragma once
// The screen factory functions of the e-mail discovery screens, as the life-cycle
// controller's screen factory builds them from its inputs: each makes the view and its
// controller over it, wired together. Empty when an input that the screen needs is
// missing.

#include <memory>

#include "signin/email/icheckemailcontroller.h"
#include "signin/email/iemailscreencontroller.h"
#include "signin/screeninputs.h"

// The e-mail address screen, from the system and configuration services, the resource
// loader and the runtime.
std::shared_ptr<IEmailScreenController> MakeEmailScreen(const ScreenInputs& inputs);
// The check-your-e-mail screen, from the system service, the resource loader and the
// runtime.
std::shared_ptr<ICheckEmailController> MakeCheckEmailScreen(const ScreenInputs& inputs);
