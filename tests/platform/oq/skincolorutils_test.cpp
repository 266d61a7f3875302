/*
 * Checks theme names, the current theme and the colours derived from it. The current theme is
 * state shared by the whole process, so the fixture resets the simulation before and after each
 * test.
 */
#include "oq/skincolorutils.h"

#include <gtest/gtest.h>

#include "oq/sim.h"

namespace {

class SkinColorUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { OQ::sim::reset(); }
    void TearDown() override { OQ::sim::reset(); }
};

TEST_F(SkinColorUtilsTest, NamesTheFiveThemes) {
    // The numbers 5 and -1 lie just outside the themes on either side and give an empty name.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"Default"},      {1, L"Light"}, {2, L"Dark"}, {3, L"Distinct"},
        {4, L"HighContrast"}, {5, L""},      {-1, L""},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(SkinColorUtils::GetThemeNameFromType(static_cast<SkinColorUtils::ThemeType>(type)), name)
            << type;
    }
}

TEST_F(SkinColorUtilsTest, KeepsTheCurrentThemeAndIgnoresNumbersThatAreNoTheme) {
    EXPECT_EQ(SkinColorUtils::GetCurrentTheme(), SkinColorUtils::Default);
    EXPECT_TRUE(SkinColorUtils::IsDefaultTheme());
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::HighContrast);
    // The number 5 is ignored, and the theme set before it stays.
    SkinColorUtils::SetCurrentTheme(static_cast<SkinColorUtils::ThemeType>(5));
    EXPECT_EQ(SkinColorUtils::GetCurrentTheme(), SkinColorUtils::HighContrast);
    EXPECT_FALSE(SkinColorUtils::IsDefaultTheme());
    OQ::sim::reset();
    EXPECT_TRUE(SkinColorUtils::IsDefaultTheme());
}

TEST_F(SkinColorUtilsTest, ThemeColoursTellThemeAndIndexApart) {
    EXPECT_EQ(SkinColorUtils::GetThemeSkinColor(64), 0xFF000040u);
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Dark);
    // The theme number sits above the index: Dark is 2 and 64 is 0x40, which gives 0xFF020040.
    // Default is 0, hence 0xFF000040 before.
    EXPECT_EQ(SkinColorUtils::GetThemeSkinColor(64), 0xFF020040u);
    EXPECT_NE(SkinColorUtils::GetThemeSkinColor(65), SkinColorUtils::GetThemeSkinColor(64));
    OQ::sim::reset();
}

}  // namespace
