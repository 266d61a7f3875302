// The colour theme's name in the appearance report.

#include "module/appearancetheme.h"

#include <gtest/gtest.h>

namespace {

TEST(AppearanceThemeTest, OnlyDefaultDarkAndHighContrastHaveANameInTheReport) {
    const std::pair<int, std::string> cases[] = {
        {0, "Default"}, {1, ""}, {2, "Dark"}, {3, ""}, {4, "HighContrast"}, {5, ""}, {-1, ""},
    };
    for (const auto& [theme, name] : cases) {
        EXPECT_EQ(AppearanceThemeName(theme), name) << theme;
    }
}

}  // namespace
