// The result the framework's listener gets for a status of the Internet-Explorer-based
// engine.

#include "browser/navigationresult.h"

#include <gtest/gtest.h>

namespace {

TEST(NavigationResult, EachStatusMapsToItsResult) {
    const std::pair<long, int> cases[] = {
        {0, 0},
        {200, 0},
        {400, 1},
        {499, 1},
        {500, 2},
        {599, 2},
        {static_cast<long>(0x800C0019), 4},
        {static_cast<long>(static_cast<std::int32_t>(0x800C0019)), 4},
        {7, 4},
        {399, 3},
        {600, 3},
        {-1, 3},
        {201, 3},
        {302, 3},
    };
    for (const auto& [status, result] : cases) {
        EXPECT_EQ(NavigationResultForStatus(status), result) << status;
    }
}

}  // namespace
