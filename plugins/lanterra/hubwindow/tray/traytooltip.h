#pragma once
// The notification icon's tool tip: the product's name, and on a second line the sign-in
// state.

#include <optional>
#include <string>

#include "hubwindow/tray/hubsigninstate.h"
#include "win32/types.h"

// The longest tip the hub window shows, in characters.
inline constexpr std::size_t kTrayToolTipLength = 100;

// The string of the second line in a state: "Waiting for network", "Signed out" or
// "Connecting"; none when signed in (the status text is shown) or in any other state.
std::optional<UINT> SignInStateStringId(HubSignInState state);

// The product line, then a line break and the second line when there is one. A text
// longer than kTrayToolTipLength keeps its first 97 characters followed by "...".
std::wstring TrayToolTipText(const std::wstring& productLine, const std::optional<std::wstring>& secondLine);
