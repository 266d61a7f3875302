#pragma once
// The screen factory functions of the prompts of the sign-in flow, as the life-cycle
// controller's screen factory builds them from its inputs: each makes the view and its
// controller over it, wired together. Empty when an input that the screen needs is
// missing.

#include <memory>

#include "signin/prompts/iresetquelvocontroller.h"
#include "signin/prompts/isessionaboutexpirycontroller.h"
#include "signin/prompts/isessionexpirycontroller.h"
#include "signin/screeninputs.h"

// The plain reset confirmation, or the question whether to keep the secure-phone
// certificate.
std::shared_ptr<IResetQuelvoController> MakeResetQuelvoScreen(const ScreenInputs& inputs,
                                                              bool certificateVariant);
std::shared_ptr<ISessionExpiryController> MakeSessionExpiryScreen(const ScreenInputs& inputs);
std::shared_ptr<ISessionAboutExpiryController> MakeSessionAboutExpiryScreen(const ScreenInputs& inputs);
