#include "support/simdesktoptest.h"

#include "oq/sim.h"
#include "plekcoreutils/sim.h"
#include "pluginutils/sim.h"
#include "quelvoutils/sim.h"
#include "win32/sim.h"

namespace {

void ResetDesktop() {
    win32::sim::reset();
    OQ::sim::reset();
    PlekCoreUtils::sim::reset();
    pluginutils::sim::reset();
    quelvoutils::sim::reset();
}

}  // namespace

void SimDesktopTest::SetUp() { ResetDesktop(); }

void SimDesktopTest::TearDown() { ResetDesktop(); }
