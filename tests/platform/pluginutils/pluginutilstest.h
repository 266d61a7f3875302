#pragma once
// A test on a fresh simulated desktop whose plug-in utility library starts empty too:
// nothing saved or registered, no timers, commands, jump-list items or journal lines.

#include "pluginutils/sim.h"
#include "support/simdesktoptest.h"

class PluginUtilsTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        pluginutils::sim::reset();
    }
    void TearDown() override {
        pluginutils::sim::reset();
        SimDesktopTest::TearDown();
    }
};
