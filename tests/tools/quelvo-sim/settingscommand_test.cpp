// quelvo-sim's `settings` on a desktop on which nothing has opened the advanced settings
// dialog; its rows while it is open are shown by tests/tools/quelvo-sim/settings/.

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"

namespace {

using namespace quelvosimtest;

TEST_F(QuelvoSimTest, SettingsSaysWhenTheAdvancedSettingsDialogIsNotOpen) {
    const Result result = runScript("settings\nstart\nsettings\nsettings now\n");
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_TRUE(HasLine(result.out, "the advanced settings dialog is not open")) << result.out;
    EXPECT_TRUE(Contains(result.out, "usage: settings")) << result.out;
}

}  // namespace
