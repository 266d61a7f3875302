/*
 * Follows a logger that writes a process's working set to the host's log at a fixed period. start
 * sets up a timer on the simulated clock, each period adds one line, and stop or the logger's
 * destruction ends the timer. The host's maximum level decides whether the lines appear.
 */
#include "pluginutils/winmemorylogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "host/sim.h"
#include "platform/pluginutils/pluginutilstest.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/sim.h"
#include "win32/sim.h"

namespace {

using pluginutils::WinMemoryLogger;

class WinMemoryLoggerTest : public PluginUtilsTest {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : m_host.logLines()) {
            lines.push_back(line.readable());
        }
        return lines;
    }

    host::sim::SimHost m_host;
};

TEST_F(WinMemoryLoggerTest, LogsTheWorkingSetEveryPeriodWhileStarted) {
    pluginutils::sim::setWorkingSetKilobytes(2048);
    const auto logger = std::make_shared<WinMemoryLogger>(4200, &m_host, 5000);
    logger->start();
    logger->start();  // running already: still one timer
    EXPECT_EQ(pluginutils::sim::runningTimers().size(), 1u);
    // Nothing is logged at the start itself; the first line comes after one full period.
    win32::sim::advance(4999);
    EXPECT_TRUE(Lines().empty());
    win32::sim::advance(1);
    win32::sim::advance(5000);
    const std::string line =
        "[5] pluginutils::WinMemoryLogger::logMemoryUse: Memory usage of process 4200: working set 2048 KB";
    EXPECT_EQ(Lines(), (std::vector<std::string>{line, line}));

    logger->stop();
    win32::sim::advance(20000);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_FALSE(logger->isRunning());
}

TEST_F(WinMemoryLoggerTest, MeasuresTheProcessWhenNoFigureIsFixed) {
    const auto logger = std::make_shared<WinMemoryLogger>(4200, &m_host, 1000);
    logger->start();
    win32::sim::advance(1000);
    ASSERT_EQ(Lines().size(), 1u);
    // The figure is measured here and differs from run to run, so just the form of the line is
    // checked.
    EXPECT_TRUE(
        std::regex_match(Lines()[0], std::regex(".*: Memory usage of process 4200: working set [0-9]+ KB")))
        << Lines()[0];
}

TEST_F(WinMemoryLoggerTest, WritesNothingWhileTraceLevelIsOffAndStopsWhenDestroyed) {
    // The lines are logged at level 5, one above this limit.
    m_host.setMaxLogLevel(4);
    auto logger = std::make_shared<WinMemoryLogger>(4200, &m_host, 1000);
    logger->start();
    win32::sim::advance(1000);
    EXPECT_TRUE(Lines().empty());
    // This is the last reference the test holds. The timer can end only if its callback does not
    // keep the logger alive.
    logger.reset();
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
}

}  // namespace
