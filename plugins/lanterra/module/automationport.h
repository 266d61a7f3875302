#pragma once
// The port of the UI-automation listener, as the current user's registry keeps it (the
// text of "LogPlayerPort"). The automation host and client use the port after it.

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::uint32_t kDefaultAutomationPort = 45678;

// The empty text gives the default port; otherwise the text must be ASCII digits only
// and the number from 1 to 65534. Anything else gives nothing: the listener stays off.
std::optional<std::uint32_t> AutomationPortFromText(std::wstring_view text);
