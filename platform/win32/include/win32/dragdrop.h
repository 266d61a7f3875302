#pragma once
// The effects of dropping dragged content (the OLE drop effects): what a drop target
// would do with it, and what a drag source allows.

#include "win32/types.h"

inline constexpr DWORD DROPEFFECT_NONE = 0;
inline constexpr DWORD DROPEFFECT_COPY = 1;
inline constexpr DWORD DROPEFFECT_MOVE = 2;
inline constexpr DWORD DROPEFFECT_LINK = 4;
