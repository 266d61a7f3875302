/*
 * Checks that the one-window flag, set and read through static calls, is false after a reset and
 * holds what it was given.
 */
#include "quelvoutils/configutils.h"

#include <gtest/gtest.h>

#include "quelvoutils/sim.h"

namespace {

using quelvoutils::ConfigUtils::UXModelConfig;

TEST(UXModelConfig, KeepsTheWindowModeItIsToldUntilTheSimulationResets) {
    // There is no fixture here, so a value left by an earlier test is cleared first.
    quelvoutils::sim::reset();
    EXPECT_FALSE(UXModelConfig::IsOneWindow());  // classic until told
    UXModelConfig::SetIsOneWindow(true);
    EXPECT_TRUE(UXModelConfig::IsOneWindow());
    quelvoutils::sim::reset();
    EXPECT_FALSE(UXModelConfig::IsOneWindow());
}

}  // namespace
