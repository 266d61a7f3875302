#pragma once
// The icon of the advanced settings dialog as the host names it: a module and the icon
// resource in it.

#include "win32/types.h"

struct ManualSettingsIcon {
    HINSTANCE module = nullptr;
    UINT resourceId = 0;
};
