/*
 * Runs the text helpers over tables of inputs and expected results: comparing, parsing, trimming,
 * converting between wide and narrow text, and formatting bytes and error codes. The parsers
 * report no errors; unusable input gives a default or a limit value, so the tables pin down which
 * one.
 */
#include "quelvoutils/stringutils.h"
#include "quelvoutils/errorutils.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The last pair differs only in the case of an accented letter, which is outside ASCII, so it
// counts as different. Length matters too: a trailing blank makes texts unequal.
TEST(CaseInsensitiveStringEquals, IgnoresTheCaseOfAsciiLettersOnly) {
    const struct {
        const wchar_t* left;
        const wchar_t* right;
        bool equal;
    } cases[] = {
        {L"Modern", L"modern", true},
        {L"HighContrast", L"HIGHCONTRAST", true},
        {L"", L"", true},
        {L"Modern", L"Modern ", false},
        {L"Modern", L"Moder", false},
        {L"\u00C9t\u00E9", L"\u00E9t\u00E9", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::caseInsensitiveStringEquals(c.left, c.right), c.equal);
    }
}

// Only the two whole words count. Blanks are not trimmed and "1" is no boolean, so both give the
// default. The rows with a real word use the opposite default, which proves that the text was
// read.
TEST(ToBool, ReadsTrueAndFalseInAnyCaseAndElseTheDefault) {
    const struct {
        const wchar_t* text;
        bool defaultValue;
        bool result;
    } cases[] = {
        {L"true", false, true},  {L"TRUE", false, true},   {L"False", true, false},
        {L"false", true, false}, {L"", true, true},        {L"", false, false},
        {L"1", false, false},    {L" true", false, false}, {L"yes", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::toBool(c.text, c.defaultValue), c.result) << c.text;
    }
}

// Leading blanks and a plus sign are skipped and reading stops at the first character that is no
// digit. A negative number gives 0 instead of wrapping round, and one that is too large stops at
// 4294967295.
TEST(ToUnsignedLong, ReadsTheLeadingDecimalNumber) {
    const struct {
        const wchar_t* text;
        std::uint32_t value;
    } cases[] = {
        {L"45678", 45678},
        {L"  50000", 50000},
        {L"+7", 7},
        {L"50000abc", 50000},
        {L"", 0},
        {L"abc", 0},
        {L"-1", 0},
        {L"4294967295", 4294967295u},
        {L"4294967296", 4294967295u},  // does not fit 32 bits
        {L"99999999999999999999", 4294967295u},
        {L"\u0661\u0662", 0},  // digits of another script are no decimal digits here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::toUnsignedLong(c.text), c.value) << c.text;
    }
}

// Unlike toUnsignedLong, parseInt wants the whole text to be a number: blanks around it are fine,
// but "12px" gives the default, and so does a number out of range instead of the nearest limit.
TEST(SignedNumbers, AreWholeDecimalTextsWithinThirtyTwoBits) {
    struct Case {
        const wchar_t* text;
        int value;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int and
    // the minus sign is applied only afterwards.
    const Case cases[] = {
        {L"300", 300},
        {L" -42\t", -42},
        {L"+7", 7},
        {L"2147483647", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"2147483648", -1},  // beyond the range: the default
        {L"-2147483649", -1},
        {L"99999999999999999999", -1},
        {L"12px", -1},
        {L"", -1},
        {L"-", -1},
        {L"1 2", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::parseInt(c.text, -1), c.value) << c.text;
    }
}

TEST(BooleanAndNumberTexts, AreWhatToBoolReadsBack) {
    EXPECT_EQ(quelvoutils::toString(true), "true");
    EXPECT_EQ(quelvoutils::toString(false), "false");
    for (const bool value : {true, false}) {
        // The default is the opposite of the value, so the round trip passes only if toBool
        // recognises the text.
        EXPECT_EQ(quelvoutils::toBool(quelvoutils::toWideString(value), !value), value);
    }
    EXPECT_EQ(quelvoutils::toWideString(1234u), L"1234");
    EXPECT_EQ(quelvoutils::toWideString(4294967295u), L"4294967295");
}

TEST(TrimmedTexts, LoseTheBlanksAtBothEndsOnly) {
    struct Case {
        const wchar_t* text;
        const wchar_t* trimmed;
    };
    const Case cases[] = {
        {L"  In a meeting \t", L"In a meeting"},
        {L"\r\n", L""},
        {L"", L""},
        {L"a  b", L"a  b"},
        {L"\u00a0x", L"\u00a0x"},  // a no-break space is no blank here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quelvoutils::trim(std::wstring_view(c.text)), c.trimmed) << c.text;
    }
    EXPECT_EQ(quelvoutils::trim(std::string_view(" Lunch ")), "Lunch");
}

// Only the sign of a non-zero result counts. "f" sorts before "t" whatever the case, and a text
// that goes on after an equal beginning sorts behind the shorter one.
TEST(CaseInsensitiveOrder, IsZeroForTextsEqualButForTheCase) {
    EXPECT_EQ(quelvoutils::caseInsensitiveStringCompare(L"True", L"tRUE"), 0);
    EXPECT_LT(quelvoutils::caseInsensitiveStringCompare(L"false", L"TRUE"), 0);
    EXPECT_GT(quelvoutils::caseInsensitiveStringCompare(L"true ", L"TRUE"), 0);
}

// The last pair is an upper-case and a lower-case umlaut in UTF-8. Their second bytes differ and
// are not folded.
TEST(NarrowCaseInsensitiveTexts, IgnoreTheCaseOfAsciiLettersOnly) {
    EXPECT_TRUE(quelvoutils::caseInsensitiveStringEquals(std::string_view("PHONE_mode"), "phone_Mode"));
    EXPECT_FALSE(quelvoutils::caseInsensitiveStringEquals(std::string_view("Phone_Mode"), "Phone Mode"));
    EXPECT_FALSE(
        quelvoutils::caseInsensitiveStringEquals(std::string_view("\xC3\x84"), "\xC3\xA4"));  // not ASCII
}

// A pointer converts to bool by a built-in conversion, which C++ prefers to building a string
// object. Without an overload of its own, a wide literal would therefore pick the bool version and
// give "true".
TEST(ToString, GivesAWideTextAsUtf8AndNeverTakesALiteralForABoolean) {
    EXPECT_EQ(quelvoutils::toString(L"alice"), "alice");  // not "true"
    // The expected text is split because a hexadecimal escape takes in all hex digits that follow:
    // the "e" would become part of \x9F.
    EXPECT_EQ(quelvoutils::toString(std::wstring(L"Gr\u00FC\u00DFe \u20AC")),
              "Gr\xC3\xBC\xC3\x9F"
              "e \xE2\x82\xAC");
    // A null pointer is accepted and gives the empty text.
    EXPECT_EQ(quelvoutils::toString(static_cast<const wchar_t*>(nullptr)), "");
    EXPECT_EQ(quelvoutils::toString(std::wstring_view()), "");
    EXPECT_EQ(quelvoutils::toString(true), "true");
}

// Each byte keeps its leading zero, so 0x0A gives "0A" and four bytes give eight characters.
TEST(HexToString, GivesTwoUpperCaseDigitsAByte) {
    EXPECT_EQ(quelvoutils::hexToString({0x0A, 0xFF, 0x00, 0x3c}), "0AFF003C");
    EXPECT_EQ(quelvoutils::hexToString({}), "");
}

// The code is padded to eight digits. 12345 is 0x3039 and has no known meaning here, so the
// brackets are left out as well.
TEST(ErrorCodeAsString, GivesTheCodeInHexadecimalWithWhatItMeansWhenKnown) {
    EXPECT_EQ(quelvoutils::errorCodeAsString(5), L"0x00000005 (Access is denied.)");
    EXPECT_EQ(quelvoutils::errorCodeAsString(0x80092004u), L"0x80092004 (Cannot find object or property.)");
    EXPECT_EQ(quelvoutils::errorCodeAsString(12345), L"0x00003039");
}

}  // namespace
