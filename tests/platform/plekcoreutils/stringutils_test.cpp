/*
 * Checks the string helpers: conversion to bool and int, ASCII lower case, comparison without
 * regard to case, and splitting. Most tests go through a table, calling the narrow overload with
 * the text as it stands and the wide one with the same text passed through widen. One set of
 * expected results thus holds both overloads to the same rules. Where wide characters need their
 * own check, separate lines use wide literals.
 */
#include "plekcoreutils/stringutils.h"

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace PlekCoreUtils {
namespace {

// The cases below are ASCII apart from where noted, so each narrow case also serves
// the wide overloads once widened character by character.
std::wstring widen(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Widens the expected pieces of a split, so that one table row serves both overloads.
std::vector<std::wstring> widen(const std::vector<std::string>& pieces) {
    std::vector<std::wstring> result;
    for (const std::string& piece : pieces) {
        result.push_back(widen(piece));
    }
    return result;
}

struct BoolCase {
    std::string_view text;
    bool expected;
};

// The whole text has to match: blanks around the word are not trimmed, unlike in toInt, and "1" or
// "yes" do not count as true.
TEST(StringUtilsTest, ToBoolIsTrueOnlyForTrueInAnyCase) {
    const BoolCase cases[] = {{"true", true},   {"TRUE", true},   {"True", true},   {"tRuE", true},
                              {"false", false}, {"", false},      {"1", false},     {"yes", false},
                              {" true", false}, {"true ", false}, {"truex", false}, {"tru", false}};
    for (const BoolCase& c : cases) {
        EXPECT_EQ(toBool(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(toBool(widen(c.text)), c.expected) << "wide \"" << c.text << '"';
    }
}

struct IntCase {
    std::string_view text;
    int expected;
};

// Blanks around the number and one sign are accepted, but anything else left over gives the
// default. Values out of range give the default too and are not clamped: 2147483647 is read, while
// 2147483648 gives -99.
TEST(StringUtilsTest, ToIntReadsWholeDecimalNumbersAndGivesTheDefaultOtherwise) {
    // No valid row has this value, so a refused text cannot be mistaken for a number that was
    // read.
    constexpr int kDefault = -99;
    const IntCase cases[] = {
        {"0", 0},
        {"479", 479},
        {"-7", -7},
        {"+5", 5},
        {" \t12 ", 12},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"99999999999999999999999999", kDefault},
        {"", kDefault},
        {"  ", kDefault},
        {"-", kDefault},
        {"+-1", kDefault},
        {"12abc", kDefault},
        {"abc", kDefault},
        {"1 2", kDefault},
        {"1.5", kDefault},
        {"0x10", kDefault},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(toInt(c.text, kDefault), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(toInt(widen(c.text), kDefault), c.expected) << "wide \"" << c.text << '"';
    }
}

TEST(StringUtilsTest, ToIntDefaultsToZero) {
    EXPECT_EQ(toInt("no number"), 0);
    EXPECT_EQ(toInt(L"no number"), 0);
}

TEST(StringUtilsTest, ToLowercaseFoldsAsciiLettersOnly) {
    EXPECT_EQ(toLowercase("DoNotDisturb"), "donotdisturb");
    // The characters @ and [ lie just outside A to Z, and ` and { just outside a to z. A range
    // check that is off by one would change them.
    EXPECT_EQ(toLowercase("@AZ[`az{ 09"), "@az[`az{ 09");
    EXPECT_EQ(toLowercase(L"@AZ[`az{ 09"), L"@az[`az{ 09");
    // Non-ASCII characters, and the bytes of their UTF-8 form, stay as they are.
    EXPECT_EQ(toLowercase("\xC3\x84X\xC3\xA9"), "\xC3\x84x\xC3\xA9");
    EXPECT_EQ(toLowercase(L"\xC4X\x1F600"), L"\xC4x\x1F600");
}

struct CompareCase {
    std::string_view left;
    std::string_view right;
    int sign;
};

// Reduces a comparison result to -1, 0 or 1, so the tables depend only on its sign. For example, 5
// gives 1 - 0 = 1 and -3 gives 0 - 1 = -1.
int signOf(int value) { return (value > 0) - (value < 0); }

// The direction of folding matters for "[" (0x5B) against "A": folded to "a" (0x61) the letter is
// greater, so the result is -1, whereas unfolded "A" (0x41) would be less.
TEST(StringUtilsTest, CaseInsensitiveComparisonFoldsBeforeComparing) {
    const CompareCase cases[] = {
        {"EDGE", "edge", 0},
        {"Modern", "mODERN", 0},
        {"", "", 0},
        {"a", "B", -1},
        {"B", "a", 1},
        {"ab", "ABC", -1},
        {"abc", "AB", 1},
        {"", "a", -1},
        // Folding happens before comparing: '[' lies between 'Z' and 'a'.
        {"[", "A", -1},
        {"a", "[", 1},
        // UTF-8 bytes compare as unsigned values, above every ASCII character.
        {"\xC3\xA9", "z", 1},
        {"\xC3\x89", "\xC3\xA9", -1},
    };
    for (const CompareCase& c : cases) {
        // Widening goes byte by byte, so the UTF-8 rows become one wide character per byte and not
        // the decoded letter.
        const std::wstring left = widen(c.left);
        const std::wstring right = widen(c.right);
        EXPECT_EQ(signOf(caseInsensitiveStringCompare(c.left, c.right)), c.sign)
            << c.left << " / " << c.right;
        EXPECT_EQ(signOf(caseInsensitiveStringCompare(left, right)), c.sign) << "wide " << c.left;
        // Equality has to agree with the comparison: it is true exactly where the expected sign is
        // 0.
        EXPECT_EQ(caseInsensitiveStringEquals(c.left, c.right), c.sign == 0) << c.left << " / " << c.right;
        EXPECT_EQ(caseInsensitiveStringEquals(left, right), c.sign == 0) << "wide " << c.left;
    }
}

TEST(StringUtilsTest, WideComparisonLeavesNonAsciiLettersDistinct) {
    // These are the capital and small A with diaeresis; only ASCII letters are folded, so they
    // stay different.
    EXPECT_FALSE(caseInsensitiveStringEquals(L"\xC4", L"\xE4"));
    EXPECT_LT(caseInsensitiveStringCompare(L"z", L"\x1F600"), 0);
}

struct SplitCase {
    std::string_view text;
    std::string_view delimiter;
    std::vector<std::string> pieces;
};

// A delimiter ends a piece, so one at the end opens no further piece: "a;;" gives "a" and an empty
// piece, ";" gives one empty piece, and an empty text gives none. An empty delimiter leaves the
// text whole. A longer delimiter has to match completely, so "a:b" is not split at "::".
TEST(StringUtilsTest, SplitKeepsInnerEmptyPiecesAndDropsTheOneAfterAFinalDelimiter) {
    const SplitCase cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},
        {"", ",", {}},
        {"a;b;", ";", {"a", "b"}},
        {"a;;b", ";", {"a", "", "b"}},
        {";a", ";", {"", "a"}},
        {";", ";", {""}},
        {"a;;", ";", {"a", ""}},
        {"a::b::", "::", {"a", "b"}},
        {"a:b", "::", {"a:b"}},
        {"abc", "", {"abc"}},
        {"[SIGNIN]=[a-b]=[1]", "=", {"[SIGNIN]", "[a-b]", "[1]"}},
        {"[COMMAND]-[22331:;7:Hub;]-[22331]", "-", {"[COMMAND]", "[22331:;7:Hub;]", "[22331]"}},
        {"occupyFullScreen,12,true,0,0,1920,1080",
         ",",
         {"occupyFullScreen", "12", "true", "0", "0", "1920", "1080"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(split(c.text, c.delimiter), c.pieces) << '"' << c.text << "\" at \"" << c.delimiter << '"';
        EXPECT_EQ(split(widen(c.text), widen(c.delimiter)), widen(c.pieces)) << "wide \"" << c.text << '"';
    }
}

}  // namespace
}  // namespace PlekCoreUtils
