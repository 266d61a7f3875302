#pragma once
// The library's filling of "%s" placeholders in a localised text.

#include <optional>
#include <string>
#include <vector>

namespace OQ {

// The text with each "%s" replaced by the next argument and each "%%" by one percent
// sign; every other percent sign stays as it is. Nothing when the text holds more
// placeholders than there are arguments; surplus arguments are ignored.
std::optional<std::wstring> FillPlaceholders(const std::wstring& text,
                                             const std::vector<std::wstring>& arguments);

}  // namespace OQ
