#pragma once
// The trace lines of the user's actions while automation is on, in the command syntax,
// so that a recorded action can be played back as a command. The log line is the
// record with "[Quelvo]-[UI_ACTION]-" in front; the record alone goes to the automation
// client.

#include <string>
#include <vector>

#include "win32/types.h"

inline constexpr const wchar_t* kUiActionPrefix = L"[Quelvo]-[UI_ACTION]-";

// One window of a path: its layout object id and its text (its hint when the text is
// empty).
struct TracedWindow {
    UINT objectId;
    std::wstring text;
};

// "-[" then each window from the one that acted up to the top-level window as
// "id:text;", then "]".
std::wstring UiActionPath(const std::vector<TracedWindow>& windows);

// "[COMMAND]" path "-[" control id "]-[" description "]".
std::wstring CommandActionRecord(const std::wstring& path, UINT controlId, const std::wstring& description);

// "[MESSAGE]" path "-[" message "]-[" parameter "]-[" description "]".
std::wstring MessageActionRecord(const std::wstring& path, UINT message, WPARAM parameter,
                                 const std::wstring& description);
