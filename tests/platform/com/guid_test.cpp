/*
 * Checks that StringFromGUID2 writes the braced, upper-case form and returns 0 when the buffer is
 * null or too small.
 */
#include "com/guid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr GUID kBrowserClass = MakeGuid("54c330f5-3f9e-4086-9ce9-86e56fc50c26");

TEST(GuidTest, TheTextFormHasBracesAndCapitalsAndNeedsRoomForItsTerminator) {
    wchar_t text[256] = {};
    // The result counts the terminator: 32 digits, 4 hyphens and 2 braces make 38, plus 1.
    EXPECT_EQ(StringFromGUID2(kBrowserClass, text, 256), 39);
    EXPECT_EQ(std::wstring(text), L"{54C330F5-3F9E-4086-9CE9-86E56FC50C26}");
    wchar_t tight[39] = {};
    EXPECT_EQ(StringFromGUID2(kBrowserClass, tight, 39), 39);
    // One place too few; the '#' must survive, so a refused call writes nothing to the start.
    wchar_t small[38] = {L'#'};
    EXPECT_EQ(StringFromGUID2(kBrowserClass, small, 38), 0);
    EXPECT_EQ(small[0], L'#');
    EXPECT_EQ(StringFromGUID2(kBrowserClass, nullptr, 39), 0);
}

}  // namespace
