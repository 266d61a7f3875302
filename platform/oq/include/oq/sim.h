#pragma once
// Simulation controls of the window class library: library windows over native windows
// and their DPI, and the current language of the localisation. Used by tests and by the
// simulated client, never by the plug-in.

#include <string>
#include <string_view>

#include "oq/vexaapi.h"

namespace OQ::sim {

// A new library window hosted by `native`, reporting `dpi` (0: unknown). Handles are
// never reused.
HVEXAWND createWindow(HWND native, int dpi = 0);

// The DPI that the window reports from now on; false when it is no library window.
bool setDpi(HVEXAWND window, int dpi);

// The language at the start: English.
inline constexpr std::string_view DefaultLanguage = "en";

// Makes `language` (a language tag such as "en" or "de", letters compared without
// regard to case) the current language, whose string sets the localisation helper reads.
void setLanguage(std::string language);

// Makes English the current language again.
void resetLanguage();

// Forgets every library window, makes the default theme current and English the
// current language again.
void reset();

}  // namespace OQ::sim
