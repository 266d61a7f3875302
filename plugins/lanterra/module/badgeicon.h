#pragma once
// The task-bar badge drawn at run time: the number in bold white "Segoe UI", centred on
// a copy of the icon, its size ten sixteenths of the icon's width. GDI+ is started by
// the host process; the plug-in does not start it.

#include <string>

#include "win32/types.h"

// A new icon (the caller destroys it, and the icon it was drawn on) with the text drawn
// onto the icon; null when GDI+ could not draw it.
HICON DrawBadgeIcon(HICON icon, const std::wstring& text);
