#pragma once
// The screen factory function of the advanced server settings dialog, as the life-cycle
// controller's screen factory builds it from its inputs: a new dialog view and its
// controller over it, wired together. Empty when an input that the controller needs
// is missing.

#include <memory>

#include "signin/advancedsettings/imanualsettingscontroller.h"
#include "signin/screeninputs.h"

std::shared_ptr<IManualSettingsController> MakeManualSettingsScreen(const ScreenInputs& inputs);
