#pragma once
// A test on a fresh simulated desktop: no windows, an empty UI queue and a manual clock
// at 0, before and after the test.

#include <gtest/gtest.h>

class SimDesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
