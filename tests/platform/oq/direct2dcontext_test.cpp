/*
 * Sets up the simulated Direct2D context at one DPI, releases it, and checks the state and the
 * call log that the simulation keeps of both.
 */
#include "oq/direct2dcontext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oq/sim.h"
#include "support/simdesktoptest.h"

namespace {

using Direct2dContextTest = SimDesktopTest;

TEST_F(Direct2dContextTest, RecordsTheSetUpAtItsDpiAndTheRelease) {
    EXPECT_FALSE(OQ::sim::isDirect2dInitialised());
    Direct2dContext::initDirect2D(144);
    EXPECT_TRUE(OQ::sim::isDirect2dInitialised());
    EXPECT_EQ(OQ::sim::direct2dDpi(), 144);
    Direct2dContext::uninitDirect2D();
    EXPECT_FALSE(OQ::sim::isDirect2dInitialised());
    EXPECT_EQ(OQ::sim::direct2dDpi(), 0);
    // The log outlives the release, which puts the DPI back to 0; only reset() empties it.
    EXPECT_EQ(OQ::sim::direct2dCalls(), (std::vector<std::string>{"initDirect2D(144)", "uninitDirect2D()"}));

    OQ::sim::reset();
    EXPECT_TRUE(OQ::sim::direct2dCalls().empty());
}

}  // namespace
