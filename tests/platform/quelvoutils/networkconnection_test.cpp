// The connectivity test answers as the simulation says and records each IP mode asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quelvoutils/networksim.h"
#include "quelvoutils/sim.h"
#include "quelvoutils/systemutils.h"
#include "support/simdesktoptest.h"

namespace {

using quelvoutils::SystemUtils;

class NetworkConnectionTest : public SimDesktopTest {};

TEST_F(NetworkConnectionTest, AnswersAsSetAndRecordsTheModesUnchanged) {
    // Nothing has been set yet, so this also shows that the simulation reports a connection by
    // default.
    EXPECT_TRUE(SystemUtils::isNetworkConnectionAvailable(L"IPV4_ONLY"));
    quelvoutils::sim::setNetworkConnectionAvailable(false);
    EXPECT_FALSE(SystemUtils::isNetworkConnectionAvailable(L""));
    EXPECT_FALSE(SystemUtils::isNetworkConnectionAvailable(L"ipv6_only"));
    // The list includes the query answered before the setting changed. The empty mode and the
    // lower-case one are recorded as given, in the order asked.
    EXPECT_EQ(quelvoutils::sim::networkConnectionQueries(),
              (std::vector<std::wstring>{L"IPV4_ONLY", L"", L"ipv6_only"}));
    quelvoutils::sim::reset();
    EXPECT_TRUE(SystemUtils::isNetworkConnectionAvailable(L"IPV4_ONLY"));
    // The reset dropped the three earlier queries, so only the one just made is counted.
    EXPECT_EQ(quelvoutils::sim::networkConnectionQueries().size(), 1u);
}

}  // namespace
