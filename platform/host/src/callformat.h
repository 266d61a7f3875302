#pragma once
// How the simulated host writes the arguments of a call into its journal.

#include <string>
#include <string_view>

#include "win32/journalarguments.h"
#include "win32/types.h"

namespace host::sim {

// The text in double quotes (UTF-8), or null.
std::string Quoted(const wchar_t* text);
// A handle as 0x... in hexadecimal, or null.
std::string Handle(const void* handle);

// The parts separated by ", ": texts as they are, whole numbers in decimal.
using win32::Arguments;

}  // namespace host::sim
