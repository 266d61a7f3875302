/*
 * Checks that SystemUtils and the UI log answer from simulated state: a test sets the answers,
 * calls the ordinary functions and reads back what was recorded. The state is shared by these
 * static calls, and a reset restores the defaults and empties the records.
 */
#include "quelvoutils/systemutils.h"

#include <gtest/gtest.h>

#include <vector>

#include "quelvoutils/logger.h"
#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"

namespace {

using quelvoutils::SystemUtils;

using SystemUtilsTest = SimDesktopTest;

TEST_F(SystemUtilsTest, TheSimulationDecidesTheAnswersAndSeesEveryScalingRequest) {
    EXPECT_FALSE(SystemUtils::isPerMonitorDPI());
    EXPECT_EQ(SystemUtils::enableNonClientDpiScaling(nullptr), S_OK);

    quelvoutils::sim::setPerMonitorDpi(true);
    quelvoutils::sim::setNonClientDpiScalingResult(E_NOTIMPL);
    // The handle belongs to no window created here; it is only passed on and compared.
    const HWND window = reinterpret_cast<HWND>(0x10010);
    EXPECT_TRUE(SystemUtils::isPerMonitorDPI());
    EXPECT_EQ(SystemUtils::enableNonClientDpiScaling(window), E_NOTIMPL);
    // The request with a null window, made before the settings changed, is recorded too, and so is
    // the one that was answered with a failure.
    EXPECT_EQ(quelvoutils::sim::nonClientDpiScalingWindows(), (std::vector<HWND>{nullptr, window}));

    quelvoutils::sim::reset();
    EXPECT_FALSE(SystemUtils::isPerMonitorDPI());
    EXPECT_TRUE(quelvoutils::sim::nonClientDpiScalingWindows().empty());
}

TEST_F(SystemUtilsTest, MemoryUsageTextsComeInTheirOrder) {
    quelvoutils::sim::setMemoryUsage(L"120 MB", L"95 MB");
    // Both texts start with old content to show that it is replaced, and the two usage texts
    // differ so that a swap would be noticed.
    std::wstring first = L"old";
    std::wstring second = L"old";
    SystemUtils::getMemoryUsage(first, second);
    EXPECT_EQ(first, L"120 MB");
    EXPECT_EQ(second, L"95 MB");
}

TEST_F(SystemUtilsTest, UiLogFlushesAreCountedUntilTheReset) {
    quelvoutils::Logger::UILogFlush();
    quelvoutils::Logger::UILogFlush();
    EXPECT_EQ(quelvoutils::sim::uiLogFlushes(), 2u);
    quelvoutils::sim::reset();
    EXPECT_EQ(quelvoutils::sim::uiLogFlushes(), 0u);
}

// The reset has to bring back version 10, or the version set here would reach later tests that
// rely on the default.
TEST_F(SystemUtilsTest, TheOperatingSystemIsTenUntilTheSimulationSaysOtherwise) {
    EXPECT_EQ(SystemUtils::GetOSVersion(), SystemUtils::WIN_10);
    quelvoutils::sim::setOSVersion(SystemUtils::WIN_8_1);
    EXPECT_EQ(SystemUtils::GetOSVersion(), SystemUtils::WIN_8_1);
    quelvoutils::sim::reset();
    EXPECT_EQ(SystemUtils::GetOSVersion(), SystemUtils::WIN_10);
}

}  // namespace
