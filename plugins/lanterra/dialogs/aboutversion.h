#pragma once
// The parts of the about box's version line, as values.

#include <string>

#include "win32/types.h"
#include "win32/version.h"

// The product version of a version block's fixed part, its four parts in decimal joined
// by "." ("12.9.3.1"): the high and the low word of dwProductVersionMS, then of
// dwProductVersionLS. Without a block, "0.0.0.0".
std::wstring ProductVersionText(const VS_FIXEDFILEINFO* info);

// The build as the line shows it: the runtime's build number, a space and the runtime's
// version text ("57 X").
std::wstring BuildText(DWORD buildNumber, const std::wstring& runtimeVersion);
