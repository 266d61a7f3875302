#pragma once
// How the simulated host writes the arguments of a call into its journal.

#include <sstream>
#include <string>

#include "win32/types.h"

namespace host::sim {

// The text in double quotes (UTF-8), or null.
std::string Quoted(const wchar_t* text);
// A handle as 0x... in hexadecimal, or null.
std::string Handle(const void* handle);

// The parts as the stream writes them, separated by ", ".
template <class... Parts>
std::string Join(const Parts&... parts) {
    std::ostringstream out;
    const char* separator = "";
    ((out << separator << parts, separator = ", "), ...);
    return out.str();
}

}  // namespace host::sim
