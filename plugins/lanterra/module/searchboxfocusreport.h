#pragma once
// The search-box focus report that the search boxes broadcast:
// "SEARCH_BOX_FOCUS_STATE:<id>:<true|false>", the id in decimal digits.

#include <optional>
#include <string_view>

#include "win32/types.h"

struct SearchBoxFocusReport {
    DWORD searchBoxId = 0;
    bool focused = false;
};

// The report a broadcast text holds, or nothing when it is none: the prefix must be
// exact, the id only the ASCII digits 0-9 (an empty id is 0) and within 32 bits, and the
// state exactly "true" or "false".
std::optional<SearchBoxFocusReport> ParseSearchBoxFocusReport(std::wstring_view message);
