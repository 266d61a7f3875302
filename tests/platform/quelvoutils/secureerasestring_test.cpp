/*
 * Erases a narrow and a wide string and checks that each ends up empty and, once grown to its full
 * capacity, reads as nothing but null characters.
 */
#include "quelvoutils/secureerasestring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SecureEraseString, OverwritesTheWholeBufferAndEmptiesTheText) {
    std::string narrow = "a password long enough to live on the heap";
    narrow.resize(3);  // the rest of the old text is still in the buffer
    quelvoutils::secureEraseString(narrow);
    EXPECT_TRUE(narrow.empty());
    const std::string::size_type capacity = narrow.capacity();
    narrow.resize(capacity);
    EXPECT_EQ(narrow, std::string(capacity, '\0'));

    std::wstring wide = L"p\u00E4ssword";
    quelvoutils::secureEraseString(wide);
    EXPECT_TRUE(wide.empty());
    wide.resize(wide.capacity());
    EXPECT_EQ(wide, std::wstring(wide.size(), L'\0'));
}

}  // namespace
