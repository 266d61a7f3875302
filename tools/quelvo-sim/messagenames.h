#pragma once
// The window messages that `send` knows by name, and what their parameters carry.

#include <optional>
#include <string>
#include <string_view>

#include "win32/types.h"

// How `send` fills a message's parameters.
enum class MessageParameters {
    Numbers,     // wParam and lParam as given
    NullLParam,  // lParam points to something the desktop does not build: only 0 goes
    Record,      // lParam points to a record that the simulated desktop builds from the arguments
    Refused,     // only the desktop sends it, while it creates a window
};

struct KnownMessage {
    const char* name;
    UINT number;
    MessageParameters parameters;
};

std::optional<KnownMessage> FindMessage(std::string_view name);
// Any message: a known one by its number, or an unnamed one that carries numbers.
KnownMessage MessageOfNumber(UINT number);
