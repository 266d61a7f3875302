/*
 * Puts the simulated libraries back to their starting state on both sides of a test, so neither
 * leftovers from earlier code nor this test's own changes leak across. A derived fixture should
 * call this SetUp before its own preparation and this TearDown after its own cleanup.
 */
#include "support/simdesktoptest.h"

#include "cefwrapper/sim.h"
#include "com/sim.h"
#include "crypt32/sim.h"
#include "netutils/sim.h"
#include "oq/sim.h"
#include "plekcoreutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "pluginresources/sim.h"
#include "pluginutils/sim.h"
#include "quelvoutils/sim.h"
#include "systemmonitor/sim.h"
#include "webbrowser/sim.h"
#include "win32/sim.h"

namespace {

void ResetDesktop() {
    PlekCoreUtils::sim::resetThreadPool();
    win32::sim::reset();
    com::sim::reset();
    OQ::sim::reset();
    PlekCoreUtils::sim::reset();
    pluginutils::sim::reset();
    quelvoutils::sim::reset();
    QarnSystemMonitor::sim::reset();
    pluginresources::sim::reset();
    qarn::netutils::sim::reset();
    crypt32::sim::reset();
    webbrowser::sim::reset();
    CefWrapper::sim::reset();
}

}  // namespace

void SimDesktopTest::SetUp() { ResetDesktop(); }

void SimDesktopTest::TearDown() { ResetDesktop(); }
