// printf-style formatting into a wide text, whatever the process locale.

#include "text/formatwidestring.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// A text of `length` characters that differ from their neighbours, so that a cut or a
// garbled pass shows.
std::wstring Pattern(std::size_t length) {
    std::wstring text(length, L'\0');
    for (std::size_t index = 0; index < length; ++index) {
        // Repeats the alphabet every 26 characters, so a shifted or repeated stretch would differ
        // from the expected text.
        text[index] = static_cast<wchar_t>(L'a' + index % 26);
    }
    return text;
}

// The lengths sit on and beside likely buffer sizes such as 512 and 1024, and around the limit of
// 32767 characters. A text of 32767 comes back whole; 32768 and 40000 are cut to the first 32767.
// Length 0 must clear the earlier text.
TEST(FormatWideString, GrowsTheBufferUntilTheTextFitsAndCutsAtTheMaximum) {
    struct Case {
        std::size_t length;
        std::size_t expected;
    };
    const Case cases[] = {
        {0, 0},       {511, 511},     {512, 512},     {513, 513},     {600, 600},     {1024, 1024},
        {1025, 1025}, {16385, 16385}, {32766, 32766}, {32767, 32767}, {32768, 32767}, {40000, 32767},
    };
    for (const Case& c : cases) {
        const std::wstring text = Pattern(c.length);
        std::wstring output = L"earlier text";
        FormatWideString(output, L"%ls", text.c_str());
        EXPECT_EQ(output, text.substr(0, c.expected)) << "length " << c.length;
    }
}

// The folder alone has 2006 characters. If a retry with a larger buffer did not start again from
// the first argument, the name or the number after it would come out wrong.
TEST(FormatWideString, ALongTextKeepsTheArgumentsAfterIt) {
    const std::wstring folder = L"/tmp/" + Pattern(2000) + L"/";
    std::wstring output;
    FormatWideString(output, L"%ls%ls%d", folder.c_str(), L"temp_quelvo_image", 42);
    EXPECT_EQ(output, folder + L"temp_quelvo_image42");
}

// In a wide format %s takes narrow text here and %ls takes wide text. The output starts longer
// than the result, so leftover characters would show.
TEST(FormatWideString, NarrowTextIsPercentS) {
    std::wstring output = Pattern(1000);
    FormatWideString(output, L"%s-%d", "narrow", -7);
    EXPECT_EQ(output, L"narrow--7");
}

// Taking the values by copy turns string literals into pointers, the form in which printf-style
// arguments are passed.
template <class... Values>
std::wstring Formatted(const wchar_t* format, Values... values) {
    std::wstring output = L"earlier text";
    FormatWideString(output, format, values...);
    return output;
}

// The test process runs in the "C" locale, where the C library refuses the bytes of a
// non-ASCII narrow text; the formatter converts narrow texts as UTF-8 itself.
TEST(FormatWideString, NarrowTextIsUtf8WhateverTheLocale) {
    // In a UTF-8 locale the C library could convert these bytes as well, and the cases would no
    // longer prove that the formatter does it.
    ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    struct Case {
        const char* folder;
        const wchar_t* expected;
    };
    // Bytes that are not valid UTF-8 do not stop the formatting: the lone C3 before the slash
    // becomes one U+FFFD, and the slash and everything after it are kept.
    const Case cases[] = {
        {"/tmp/caf\xC3\xA9/", L"/tmp/caf\u00E9/temp_quelvo_image3"},
        {"/home/\xE7\x94\xA8\xE6\x88\xB7/", L"/home/\u7528\u6237/temp_quelvo_image3"},
        {"/tmp/\xF0\x9F\x98\x80/", L"/tmp/\U0001F600/temp_quelvo_image3"},
        {"/tmp/bad\xC3/", L"/tmp/bad\uFFFD/temp_quelvo_image3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Formatted(L"%s%s%d", c.folder, "temp_quelvo_image", 3), c.expected) << c.folder;
    }
    // Width counts characters and not bytes: the two-byte letter is padded with three spaces to
    // reach 4. The single byte E9 is not complete UTF-8, so it becomes U+FFFD.
    EXPECT_EQ(Formatted(L"%-4s|%3c|", "\xC3\xA9", '\xE9'), L"\u00E9   |  \uFFFD|");
}

TEST(FormatWideString, WideTextAndOtherConversionsAreThoseOfTheCLibrary) {
    EXPECT_EQ(Formatted(L"%ls|%5ls|%.2ls", L"\u00E9t\u00E9", L"ab", L"\u7528\u6237\u6237"),
              L"\u00E9t\u00E9|   ab|\u7528\u6237");
    EXPECT_EQ(Formatted(L"%c%lc%%%d", 'x', static_cast<wint_t>(L'\u20AC'), -5), L"x\u20AC%-5");
    EXPECT_EQ(Formatted(L"%05.1f %x %lu %lld %hd %zu", 2.25, 255u, 7ul, -8ll, 3, std::size_t{9}),
              L"002.2 ff 7 -8 3 9");
    // Each star takes an argument of its own: 4 is the width for 9, then 5 and 2 are the width and
    // precision that cut "abc" to "ab" and pad it.
    EXPECT_EQ(Formatted(L"[%*d|%-*.*s]", 4, 9, 5, 2, "abc"), L"[   9|ab   ]");
    EXPECT_EQ(Formatted(L"%s|%ls", static_cast<const char*>(nullptr), static_cast<const wchar_t*>(nullptr)),
              L"(null)|(null)");
    // A lone percent sign at the end and the unknown %y are copied as they are; %y takes no
    // argument, so the 1 goes to %d.
    EXPECT_EQ(Formatted(L"100%"), L"100%");
    EXPECT_EQ(Formatted(L"%y%d", 1), L"%y1");
}

// The conversion yields no text and the variable behind the pointer keeps its 99.
TEST(FormatWideString, PercentNWritesNothing) {
    int count = 99;
    EXPECT_EQ(Formatted(L"ab%ncd", &count), L"abcd");
    EXPECT_EQ(count, 99);
}

}  // namespace
