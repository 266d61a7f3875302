#pragma once
// The mouse cursor. Only the system cursors are known: LoadCursorW with a null module
// and one of the IDC_ ids gives each its one handle. SetCursor is recorded, and the
// cursor set last is kept for the simulation controls to read.

#include "win32/types.h"

inline const LPCWSTR IDC_ARROW = MAKEINTRESOURCEW(32512);
inline const LPCWSTR IDC_IBEAM = MAKEINTRESOURCEW(32513);
inline const LPCWSTR IDC_WAIT = MAKEINTRESOURCEW(32514);
inline const LPCWSTR IDC_CROSS = MAKEINTRESOURCEW(32515);
inline const LPCWSTR IDC_SIZENWSE = MAKEINTRESOURCEW(32642);
inline const LPCWSTR IDC_SIZENESW = MAKEINTRESOURCEW(32643);
inline const LPCWSTR IDC_SIZEWE = MAKEINTRESOURCEW(32644);
inline const LPCWSTR IDC_SIZENS = MAKEINTRESOURCEW(32645);
inline const LPCWSTR IDC_SIZEALL = MAKEINTRESOURCEW(32646);
inline const LPCWSTR IDC_NO = MAKEINTRESOURCEW(32648);
inline const LPCWSTR IDC_HAND = MAKEINTRESOURCEW(32649);

extern "C" {
// The system cursor of that id; null for a module's own cursors and unknown ids.
HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name);
// Returns the cursor set before.
HCURSOR SetCursor(HCURSOR cursor);
}
