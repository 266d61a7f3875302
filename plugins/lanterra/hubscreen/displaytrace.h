#pragma once
// The trace lines of what the hub screen shows and hides while automation is on: the
// display line "[Quelvo]-[UI_DISPLAY]-[" kind "]-[" number "]-[" text "]", which goes to
// the automation listener in automation mode and is logged at the site's level while
// that level is on. Nothing without a runtime.

#include <string>
#include <string_view>

#include "common/hostlog.h"

inline constexpr std::wstring_view kUiDisplayPrefix = L"[Quelvo]-[UI_DISPLAY]-[";
inline constexpr std::wstring_view kWindowShow = L"WINDOW_SHOW";
inline constexpr std::wstring_view kWindowHide = L"WINDOW_HIDE";

std::wstring DisplayTraceLine(std::wstring_view kind, UINT number, std::wstring_view text);

void TraceDisplay(const LogSite& site, std::wstring_view kind, UINT number, std::wstring_view text);
