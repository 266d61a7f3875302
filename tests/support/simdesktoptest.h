#pragma once
// A test on a fresh simulated desktop, before and after the test: no windows, an empty
// UI queue, a manual clock at 0, an empty registry, the default theme, English, no
// bootstrap or configuration directory, no saved window placements, timers, commands or
// relayed command lines, the automation instances stopped, no power-event observers, no
// icons, no thread-pool tasks (manual pool), the network utility library's defaults and
// no certificate store folder and no browsers of the two browser engines' libraries.

#include <gtest/gtest.h>

class SimDesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
