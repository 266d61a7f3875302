/*
 * Checks the reading of a whole number from the start of a text, with whatever follows it ignored.
 */
#include "common/leadinginteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(LeadingIntegerTest, ReadsTheNumberAtTheStartAsTheRuntimeDoes) {
    // Values out of range stop at the limits, so 2147483648 gives INT_MAX. A sign counts only
    // directly before a digit: "- 5" gives 0.
    const struct {
        const wchar_t* text;
        int value;
    } cases[] = {
        {L"50", 50},
        {L"  25%", 25},
        {L"\t-12px", -12},
        {L"+7", 7},
        {L"1920,1080", 1920},
        {L"", 0},
        {L"abc", 0},
        {L"-", 0},
        {L"- 5", 0},
        {L"2147483647", INT_MAX},
        {L"2147483648", INT_MAX},
        {L"99999999999999999999", INT_MAX},
        {L"-2147483648", INT_MIN},
        {L"-99999999999999999999", INT_MIN},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(LeadingInteger(test.text), test.value) << std::wstring(test.text).size();
    }
}

}  // namespace
