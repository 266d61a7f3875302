#pragma once
// Display helpers that several windows share: badge texts, the colour theme by name,
// the choice between the modern and the classic user interface, progress text ids of
// sign-in states, and DPI handling of library windows.

#include <memory>
#include <string>

#include "com/bstr.h"
#include "oq/vexawindow.h"
#include "qarn/configservice.h"

// The text of a badge count, which the caller frees: null (no badge) below 1, the
// number up to 99, "99+" above. Null also when the text cannot be allocated.
BSTR GetBadgeText(int count);

// Makes the theme whose display name equals `name`, ignoring case, the current one;
// the default theme when no name matches.
void SetSkinThemeByName(const std::wstring& name);

// True for the modern user-interface model, false for the classic one. The override
// wins; then the user's choice ("UXModelUserSet"), the administrator's configuration
// ("UXModel"), the bootstrap file's "UXModel"; the default is modern. Each text counts
// as modern when it equals "Modern" ignoring case. An empty configuration service
// counts as one that has neither value.
bool GetUXModel(bool override, const std::shared_ptr<QarnUnified::ConfigService>& configService);

// The id of the progress text shown in a sign-in life-cycle state, or -1 when the state
// shows none.
int GetProgressStringId(int state);

// The window's DPI; 96 without a window or when the library does not know it.
int GetWindowDpi(const OQ::CVexaWindow& window);

// Lays the window out again for `newDpi`: sends it WM_DPICHANGED with the DPI in both
// halves of wParam and its screen rectangle scaled from its current DPI to the new one.
// Nothing for a DPI of 0 or less, or without a window.
void RescaleWindowForDpi(const OQ::CVexaWindow& window, int newDpi);

// A size given at 96 dpi, scaled to `dpi`. Rounds to the nearest integer except that a
// result exactly halfway between two integers goes toward zero.
int ScaleForDpi(float value, float dpi);
