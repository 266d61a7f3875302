#pragma once
// The library's filling of "%s" placeholders in a localised text, and its one decoded
// escape.

#include <optional>
#include <string>
#include <vector>

namespace OQ {

// The text with each "%s" replaced by the next argument and each "%%" by one percent
// sign; every other percent sign stays as it is. Nothing when the text holds more
// placeholders than there are arguments; surplus arguments are ignored.
std::optional<std::wstring> FillPlaceholders(const std::wstring& text,
                                             const std::vector<std::wstring>& arguments);

// The text with each "%26" (the URL escape of "&") made "&"; a "%%" pair stays as it is,
// so "%%26" is left for the filling to make "%26". No other escape is decoded.
std::wstring DecodeAmpersandEscapes(const std::wstring& text);

}  // namespace OQ
