// The text of a hidden tab's entry in the "More" menu.

#include "hubscreen/tabrail/moremenutext.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    std::wstring text;
    std::wstring entry;
};

class MoreMenuTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MoreMenuTextTest, TheEntryShowsTheTabsTextShortenedWithItsAmpersands) {
    EXPECT_EQ(MoreMenuEntryText(GetParam().text, L"Custom Tab"), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MoreMenuTextTest,
    ::testing::Values(TextCase{"TwentyFiveGiveTwentyAndDots", L"abcdefghijklmnopqrstuvwxy", L"abcdefghijklmnopqrst..."},
                      TextCase{"TwentyStayAsTheyAre", L"abcdefghijklmnopqrst", L"abcdefghijklmnopqrst"},
                      TextCase{"AmpersandDoubled", L"R&D", L"R&&D"},
                      // Cut first, doubled after: the shown text keeps its 20 characters.
                      TextCase{"AmpersandAfterTheCut", L"abcdefghijklmnopqrs&&&", L"abcdefghijklmnopqrs&&..."},
                      TextCase{"EmptyGivesTheCustomTabText", L"", L"Custom Tab"}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

}  // namespace
