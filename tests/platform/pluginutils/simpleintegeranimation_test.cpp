/*
 * Runs an integer animation on the simulated clock and checks each reported step with its start
 * value, new value and time. Nothing moves until the clock is advanced, so a test starts a run,
 * advances and then reads the host's record. A run lives on a library timer, which has to be gone
 * once the run ends or its object is destroyed.
 */
#include "pluginutils/simpleintegeranimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/sim.h"
#include "win32/sim.h"

namespace {

// A host that writes each step as "first->value@time" and may act within a step.
class Host final : public IAnimationHost {
public:
    void OnAnimationStep(int first, int value) override {
        steps.push_back(std::to_string(first) + "->" + std::to_string(value) + "@" +
                        std::to_string(win32::sim::now()));
        // Called after the step is recorded, so steps of a run started in here come later in the
        // list.
        if (onStep) {
            onStep(value);
        }
    }

    std::vector<std::string> steps;
    std::function<void(int)> onStep;
};

class SimpleIntegerAnimationTest : public PluginUtilsTest {
protected:
    // The dock's slide: 68 to 400 in 120 ms, 10 ms steps (12 steps of 28).
    void SetUp() override {
        PluginUtilsTest::SetUp();
        // The value starts at the upper end, 400. A step is 332 / 12 = 27.67, rounded up to 28.
        m_animation.Init(68, 400, 400, 120, &m_host, -1);
    }

    Host m_host;
    SimpleIntegerAnimation m_animation;
};

TEST_F(SimpleIntegerAnimationTest, ARunStepsOnTheClockToItsEndAndStops) {
    m_animation.AnimateBackward();
    EXPECT_TRUE(m_host.steps.empty());
    win32::sim::advance(30);
    EXPECT_EQ(m_host.steps, (std::vector<std::string>{"400->372@10", "400->344@20", "400->316@30"}));
    win32::sim::advance(1000);
    EXPECT_EQ(m_host.steps.size(), 12u);
    // Eleven steps of 28 reach 92; the twelfth would give 64 and is held at 68.
    EXPECT_EQ(m_host.steps.back(), "400->68@120");  // the last step stops at the end
    EXPECT_EQ(m_animation.GetValue(), 68);
    EXPECT_FALSE(m_animation.IsAnimating());
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
}

TEST_F(SimpleIntegerAnimationTest, ARunAtItsEndReportsTheEndOnce) {
    m_animation.AnimateForward();
    win32::sim::advance(1000);
    // With no distance to cover, the host still gets one step, so it always learns that the run is
    // over.
    EXPECT_EQ(m_host.steps, std::vector<std::string>{"400->400@10"});
}

TEST_F(SimpleIntegerAnimationTest, ATurnStartsFromWhereTheValueStandsAndEndingStopsThere) {
    m_animation.AnimateBackward();
    win32::sim::advance(20);
    m_animation.AnimateForward();
    win32::sim::advance(1000);
    // The turn takes 344 as its new start value and goes on in steps of 28, reaching 400 at 40 ms.
    EXPECT_EQ(m_host.steps,
              (std::vector<std::string>{"400->372@10", "400->344@20", "344->372@30", "344->400@40"}));
    m_animation.AnimateBackward();
    win32::sim::advance(10);
    m_animation.EndAnimation();
    win32::sim::advance(1000);
    EXPECT_EQ(m_animation.GetValue(), 372);
    EXPECT_EQ(m_host.steps.size(), 5u);
}

TEST_F(SimpleIntegerAnimationTest, TheHostMayStartTheNextRunFromTheLastStep) {
    m_host.onStep = [this](int value) {
        if (value == 68) {
            // Starts a run from within the last step of another. The ending run must not stop the
            // new one when this call returns.
            m_animation.AnimateForward();
        }
    };
    m_animation.SetInitValues(68, 400, 124, 120);
    m_animation.AnimateBackward();
    win32::sim::advance(1000);
    // Two steps down from 124 to 68, then twelve up to 400, the last at 20 + 120 = 140 ms.
    ASSERT_EQ(m_host.steps.size(), 14u);
    EXPECT_EQ(std::vector<std::string>(m_host.steps.begin(), m_host.steps.begin() + 3),
              (std::vector<std::string>{"124->96@10", "124->68@20", "68->96@30"}));
    EXPECT_EQ(m_host.steps.back(), "68->400@140");
    EXPECT_EQ(m_animation.GetValue(), 400);
}

// A new scale (another DPI) during a run: it carries on from the new value to the new end.
TEST_F(SimpleIntegerAnimationTest, NewValuesKeepARunGoingTowardsTheNewEnd) {
    m_animation.AnimateForward();
    m_animation.SetInitValues(102, 600, 150, 120);
    EXPECT_TRUE(m_animation.IsAnimating());
    win32::sim::advance(1000);
    EXPECT_EQ(m_host.steps.front(), "400->192@10");  // 42 a step now
    // From 150, ten steps of 42 reach 570 and the eleventh is held at 600. The start value stays
    // 400, since the run itself was not restarted.
    EXPECT_EQ(m_host.steps.back(), "400->600@110");
    EXPECT_EQ(m_animation.GetValue(), 600);
}

TEST_F(SimpleIntegerAnimationTest, GoingAwayEndsTheRunsTimer) {
    {
        SimpleIntegerAnimation passing;
        passing.Init(0, 10, 0, 100, &m_host, 20);
        passing.AnimateForward();
        // The timer exists as soon as the run starts, before any step.
        EXPECT_EQ(pluginutils::sim::runningTimers().size(), 1u);
    }
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
    win32::sim::advance(1000);
    EXPECT_TRUE(m_host.steps.empty());
}

}  // namespace
