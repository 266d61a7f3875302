#pragma once
// The module handle (load address) of the test executable, under which the resources
// built into it are found.

#include "win32/types.h"

HINSTANCE TestModule();
