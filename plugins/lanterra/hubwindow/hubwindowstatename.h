#pragma once
// The names under which the log shows the hub window's states.

#include <cstdint>

// "CLOSED (0)", "RESTORED (NORMAL 1)", "MINIMIZED (2)", "MAXIMIZED (3)", or "<UNKNOWN>".
const wchar_t* HubWindowStateName(std::int32_t state);
