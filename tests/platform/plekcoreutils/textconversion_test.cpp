/*
 * Checks the conversion between UTF-8 and wide strings in both directions. Tables cover the limits
 * of each encoded length and the ill-formed input, for which U+FFFD is put in place of what cannot
 * be converted. A last test takes a text of over a million characters, compares its encoding with
 * that of iconv and decodes it again. The wide literals hold one whole code point per element, so
 * the tests need a wchar_t of 32 bits.
 */
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "plekcoreutils/stringutils.h"

namespace PlekCoreUtils {
namespace {

using namespace std::string_literals;

constexpr wchar_t kReplacement = 0xFFFD;

// Used where no byte of the input can be kept, so that the case states only how many faults are
// counted.
std::wstring replacements(std::size_t count) { return std::wstring(count, kReplacement); }

struct DecodeCase {
    const char* name;
    // Held as std::string and not as a pointer, so that the cases written with the s suffix keep
    // what follows an embedded NUL.
    std::string utf8;
    std::wstring wide;
};

void PrintTo(const DecodeCase& testCase, std::ostream* out) { *out << testCase.name; }

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// How many replacements appear depends on how far a sequence was valid. E2 82 before "z" is a good
// start cut short and gives one. In ED A0 80 the A0 may not follow ED, so each of the three bytes
// is a fault of its own.
TEST_P(DecodeTest, ToWideStringDecodes) { EXPECT_EQ(toWideString(GetParam().utf8), GetParam().wide); }

// The rows sit on both sides of each change in length: DF BF is the last two-byte form, (0x1F <<
// 6) | 0x3F = 0x7FF, and E0 A0 80 follows it as 0x800. D7FF and E000 are the neighbours of the
// surrogate range, which itself must not be decoded.
INSTANTIATE_TEST_SUITE_P(WellFormed, DecodeTest,
                         ::testing::Values(DecodeCase{"Empty", "", L""},
                                           DecodeCase{"Ascii", "IPV4_ONLY", L"IPV4_ONLY"},
                                           DecodeCase{"EmbeddedNul", "a\0b"s, L"a\0b"s},
                                           DecodeCase{"LastOneByte", "\x7F", L"\x7F"},
                                           DecodeCase{"FirstTwoByte", "\xC2\x80", L"\x80"},
                                           DecodeCase{"LastTwoByte", "\xDF\xBF", L"\x7FF"},
                                           DecodeCase{"FirstThreeByte", "\xE0\xA0\x80", L"\x800"},
                                           DecodeCase{"BelowSurrogates", "\xED\x9F\xBF", L"\xD7FF"},
                                           DecodeCase{"AboveSurrogates", "\xEE\x80\x80", L"\xE000"},
                                           DecodeCase{"LastThreeByte", "\xEF\xBF\xBF", L"\xFFFF"},
                                           DecodeCase{"FirstFourByte", "\xF0\x90\x80\x80", L"\x10000"},
                                           DecodeCase{"Emoji", "\xF0\x9F\x98\x80", L"\x1F600"},
                                           DecodeCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", L"\x10FFFF"},
                                           DecodeCase{"Mixed", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80!",
                                                      L"Zo\xEB \x20AC \x1F600!"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Each maximal ill-formed subpart becomes one replacement character and decoding goes
// on with the next byte, so no valid character next to a fault is lost.
INSTANTIATE_TEST_SUITE_P(
    IllFormed, DecodeTest,
    ::testing::Values(DecodeCase{"StrayContinuation", "a\x80z", L"a\xFFFDz"},
                      DecodeCase{"InvalidLeadBytes", "\xC0\xC1\xF5\xFF", replacements(4)},
                      DecodeCase{"OverlongTwoByte", "\xC0\xAF", replacements(2)},
                      DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", replacements(3)},
                      DecodeCase{"OverlongFourByte", "\xF0\x8F\xBF\xBF", replacements(4)},
                      DecodeCase{"EncodedSurrogate", "\xED\xA0\x80", replacements(3)},
                      DecodeCase{"AboveLastCodePoint", "\xF4\x90\x80\x80", replacements(4)},
                      DecodeCase{"TruncatedAtEnd", "ok\xF0\x9F\x98", L"ok\xFFFD"},
                      DecodeCase{"TruncatedBeforeAscii", "\xE2\x82z", L"\xFFFDz"},
                      DecodeCase{"TruncatedBeforeLead", "\xE2\xC3\xA9", L"\xFFFD\xE9"},
                      DecodeCase{"StandardExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                                 L"a\xFFFD\xFFFD\xFFFD"
                                 L"b\xFFFD"
                                 L"c\xFFFD\xFFFD"
                                 L"d"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct EncodeCase {
    const char* name;
    std::wstring wide;
    std::string utf8;
};

void PrintTo(const EncodeCase& testCase, std::ostream* out) { *out << testCase.name; }

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, ToStringEncodes) { EXPECT_EQ(toString(GetParam().wide), GetParam().utf8); }

// A wide character that is no Unicode scalar value becomes EF BF BD, the UTF-8 form of U+FFFD.
// Surrogates are not joined, so the pair D83D DE00 gives two replacements and not one emoji. The
// row with -1 covers a wchar_t that is signed.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeTest,
    ::testing::Values(EncodeCase{"Empty", L"", ""}, EncodeCase{"Ascii", L"IPV6_ONLY", "IPV6_ONLY"},
                      EncodeCase{"EmbeddedNul", L"a\0b"s, "a\0b"s},
                      EncodeCase{"TwoByte", L"\xE9", "\xC3\xA9"},
                      EncodeCase{"ThreeByte", L"\x20AC", "\xE2\x82\xAC"},
                      EncodeCase{"FourByte", L"\x1F600", "\xF0\x9F\x98\x80"},
                      EncodeCase{"LoneSurrogate", L"a\xDC00z", "a\xEF\xBF\xBDz"},
                      EncodeCase{"SurrogatePairIsTwoFaults", L"\xD83D\xDE00", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                      EncodeCase{"AboveLastCodePoint", std::wstring(1, static_cast<wchar_t>(0x110000)),
                                 "\xEF\xBF\xBD"},
                      EncodeCase{"Negative", std::wstring(1, static_cast<wchar_t>(-1)), "\xEF\xBF\xBD"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Every Unicode scalar value, in one text.
std::wstring allScalarValues() {
    std::wstring text;
    // U+0000 lies outside the loop; the EmbeddedNul rows above cover it in both directions.
    for (std::uint32_t value = 1; value <= 0x10FFFF; ++value) {
        // Surrogates would be encoded as replacement characters and could not come back unchanged.
        // Leaving out these 2048 values makes the round trip exact.
        if (value < 0xD800 || value > 0xDFFF) {
            text.push_back(static_cast<wchar_t>(value));
        }
    }
    return text;
}

// The C library's converter, an independent implementation to check against.
std::string encodeWithIconv(const std::wstring& wide) {
    // The target encoding is the first argument and the source the second.
    iconv_t converter = iconv_open("UTF-8", "WCHAR_T");
    // iconv_open reports failure as -1 cast to iconv_t, so a test for null would miss it.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv_open failed: " << errno;
        return {};
    }
    // iconv takes a pointer to non-const bytes and counts in bytes, hence the copy and the
    // multiplication by sizeof(wchar_t).
    std::string input(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    // A scalar value takes at most four bytes in UTF-8, so the output cannot run out of room.
    std::string output(wide.size() * 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        ADD_FAILURE() << "iconv failed: " << errno;
    }
    iconv_close(converter);
    // iconv lowers outLeft by what it writes. For a single euro sign 4 bytes are reserved and 3
    // written, so outLeft is 1 and the result has 3 bytes.
    output.resize(output.size() - outLeft);
    return output;
}

TEST(TextConversionTest, EveryScalarValueEncodesAsTheCLibraryDoesAndDecodesBack) {
    const std::wstring all = allScalarValues();
    const std::string utf8 = toString(all);
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing both texts in full.
    EXPECT_TRUE(utf8 == encodeWithIconv(all));
    EXPECT_TRUE(toWideString(utf8) == all);
}

}  // namespace
}  // namespace PlekCoreUtils
