// The host stops the plug-in while its network check downloads the discovery address:
// the library closes only once nothing of it is queued or running, and the process ends
// cleanly.

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"
#include "support/cloudlocalconfig.h"

namespace {

using namespace quelvosimtest;

// The user last signed in to the cloud service, whose discovery address is a port where
// nothing listens: the download fails at once and is tried again after a pause, during
// which the host stops the plug-in.
TEST_F(QuelvoSimTest, StoppingDuringTheDiscoveryDownloadEndsCleanly) {
    const std::string config = file("quelvoLocalConfig.xml", CloudLocalConfig("http://127.0.0.1:1/cas"));
    const Result result = runScript("localconfig " + config + "\nstart\nstop\n");
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(Contains(result.out, "IQuelvoPlugin::Release: 0\nDllCanUnloadNow: S_OK\nunloaded\n"))
        << result.out;
}

}  // namespace
