#pragma once
// What "UpdateSizeCmd" makes of its arguments and of the hub window's sizes: each number
// argument read as a decimal text and kept within 16 signed bits, so that the sizes the
// window's minimum is built from (an area's width plus 480, scaled by the DPI) stay far
// from the 32-bit limits; and the window size that follows from the minimum.

#include <optional>

#include "win32/types.h"

inline constexpr int kSmallestSizeArgument = -32768;
inline constexpr int kLargestSizeArgument = 32767;

// The argument's text as a number: 0 when there is none or it is no number.
int SizeArgument(const wchar_t* text);

struct WindowResize {
    SIZE size;
    bool clearsResizedByUser;
};

// A minimum above the last size in either direction grows the window to the larger of
// the two in each direction (and the window no longer counts as sized by the user);
// otherwise a window that the user did not size gets its last size again, when that is
// known. Nothing in every other case.
std::optional<WindowResize> ResizeForMinimum(SIZE minimum, SIZE last, bool resizedByUser);
