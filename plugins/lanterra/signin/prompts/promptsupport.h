#pragma once
// What the prompts of the sign-in flow (reset, session expired, session about to expire)
// share when they ask the host for a message box: the window that owns the box, the
// product's display name for their texts, and their texts from the library's string
// table.

#include <memory>
#include <optional>
#include <string>

#include "host/pluginruntime.h"
#include "signin/ivisualwindow.h"
#include "win32/types.h"

// The Win32 window of the sign-in frame that owns a prompt's box (none when the frame
// holds no window); nothing when the parent is not the sign-in frame, and then no box is
// shown.
std::optional<HWND> PromptOwnerWindow(const std::shared_ptr<IVisualWindow>& parent);

// The host's display name of the product; the empty text when it gives none.
std::wstring ProductDisplayName(IPluginRuntime* runtime);

// A text of the library's string table with "%s" filled by the product's display name.
std::wstring PromptText(UINT stringId, const std::wstring& productName);
// A text of the library's string table as it is stored.
std::wstring UnformattedPromptText(UINT stringId);
