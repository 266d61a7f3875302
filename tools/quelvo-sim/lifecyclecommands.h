#pragma once
// The simulated client's commands on the sign-in life cycle: the framework reports a
// state, the machine reports a power event, and the sign-in screen shown now.

#include <optional>
#include <string>

// A life-cycle state by its name ("SIGNEDIN", any case) or its number; nothing for any
// other text.
std::optional<int> LifeCycleStateFromText(const std::string& text);
