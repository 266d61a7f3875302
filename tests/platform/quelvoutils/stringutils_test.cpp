#include "quelvoutils/stringutils.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
