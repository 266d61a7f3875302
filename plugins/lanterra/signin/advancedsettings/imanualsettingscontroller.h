#pragma once
// The advanced server settings dialog's controller.

#include "signin/imodalscreencontroller.h"

class IManualSettingsController : public IModalScreenController {};
