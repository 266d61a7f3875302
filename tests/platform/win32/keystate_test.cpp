// The keyboard state a test holds: GetKeyState reports a held key down until it is let
// go, alongside the keys that pressKey presses.

#include <gtest/gtest.h>

#include "support/simdesktoptest.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/keystatesim.h"
#include "win32/sim.h"

namespace {

class KeyStateTest : public SimDesktopTest {};

TEST_F(KeyStateTest, AHeldKeyIsDownUntilLetGoOrReset) {
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    win32::sim::setKeyDown(VK_SHIFT, true);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_TAB), 0);
    win32::sim::setKeyDown(VK_SHIFT, false);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    win32::sim::setKeyDown(VK_SHIFT, true);
    win32::sim::reset();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

}  // namespace
