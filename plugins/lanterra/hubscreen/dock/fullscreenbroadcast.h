#pragma once
// Another plug-in's broadcast that one of its windows starts or stops occupying the full
// screen: "occupyFullScreen", the window's id, "true" or "false", and the window's left,
// top, right and bottom in screen coordinates, separated by commas.

#include <optional>
#include <string>
#include <string_view>

#include "win32/types.h"

struct FullScreenNotice {
    std::wstring windowId;
    bool occupied = false;
    RECT rect;  // each side's leading integer (0 when it has none)
};

// The notice a broadcast text gives: exactly seven fields, the exact tag and "true" or
// "false"; nothing for any other text.
std::optional<FullScreenNotice> ParseFullScreenBroadcast(std::wstring_view text);
