/*
 * Reads size arguments as clamped numbers and works out from the minimum and the last size whether
 * the window must be resized.
 */
#include "hubscreen/areasizeupdate.h"

#include <algorithm>
#include <string_view>

#include "quelvoutils/stringutils.h"

int SizeArgument(const wchar_t* text) {
    if (text == nullptr) {
        return 0;
    }
    return std::clamp(quelvoutils::parseInt(std::wstring_view(text), 0), kSmallestSizeArgument,
                      kLargestSizeArgument);
}

std::optional<WindowResize> ResizeForMinimum(SIZE minimum, SIZE last, bool resizedByUser) {
    if (minimum.cx > last.cx || minimum.cy > last.cy) {
        // A minimum of 800 by 300 against a last size of 600 by 500 gives 800 by 500.
        return WindowResize{SIZE{std::max(minimum.cx, last.cx), std::max(minimum.cy, last.cy)}, true};
    }
    if (!resizedByUser && last.cx != 0 && last.cy != 0) {
        return WindowResize{last, false};
    }
    return std::nullopt;
}
