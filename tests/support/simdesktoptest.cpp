#include "support/simdesktoptest.h"

#include "win32/sim.h"

void SimDesktopTest::SetUp() { win32::sim::reset(); }

void SimDesktopTest::TearDown() { win32::sim::reset(); }
