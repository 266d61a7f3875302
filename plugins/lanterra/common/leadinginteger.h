#pragma once
// The whole number at the start of a text, read as the C runtime's _wtoi reads it:
// white space skipped, an optional "+" or "-", then the decimal digits up to the first
// other character. 0 when no digit follows; INT_MAX or INT_MIN when the number does not
// fit 32 signed bits. For texts that other plug-ins and the configuration hand over,
// whose numbers may be followed by anything.

#include <string_view>

int LeadingInteger(std::wstring_view text);
