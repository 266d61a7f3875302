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

}  // namespace
