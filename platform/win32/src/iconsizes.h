#pragma once
// The text of an icon-group resource: the pixel sizes of its images (see win32/icon.h).

#include <optional>
#include <string_view>
#include <vector>

namespace win32 {

// The sizes in order; nothing when the text lists none, or holds anything but decimal
// sizes from 1 to 256, blanks, line breaks and "#" comments.
std::optional<std::vector<int>> ParseIconSizes(std::string_view text);

}  // namespace win32
