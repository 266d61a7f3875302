// The browser stand-ins' records of their calls and navigations keep their last entries
// only, as every journal of the simulation does.

#include "browsersim/records.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

struct Navigation {
    std::string url;
    std::chrono::steady_clock::time_point when;
};

TEST(Records, ALongSessionKeepsTheLastEntriesOnly) {
    browsersim::Records records;
    for (std::size_t i = 0; i <= simjournal::kKeptEntries; ++i) {
        records.call("call " + std::to_string(i));
        records.navigation("https://idp.example/" + std::to_string(i));
    }
    const auto calls = records.calls();
    ASSERT_EQ(calls.size(), simjournal::kKeptEntries);
    EXPECT_EQ(calls.front(), "call 1");
    EXPECT_EQ(calls.back(), "call " + std::to_string(simjournal::kKeptEntries));
    const auto navigations = records.navigations<Navigation>();
    ASSERT_EQ(navigations.size(), simjournal::kKeptEntries);
    EXPECT_EQ(navigations.front().url, "https://idp.example/1");
    records.clear();
    EXPECT_TRUE(records.calls().empty());
    EXPECT_TRUE(records.navigations<Navigation>().empty());
}

}  // namespace
