#include "common/hostlog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/sim.h"
#include "support/simdesktoptest.h"

namespace {

// A part that counts how often the log streamed it.
struct CountedPart {
    int* streamed;
};

std::wostream& operator<<(std::wostream& out, const CountedPart& part) {
    ++*part.streamed;
    return out << L"part";
}

class HostLogTest : public SimDesktopTest {
protected:
    host::sim::SimHost m_host;
};

TEST_F(HostLogTest, WritesTheLineWithItsLevelMethodSourceAndText) {
    const int line = __LINE__ + 1;
    HostLog({&m_host, LogLevel::Trace, "CHubWindow::saveWindowRect"}, L"winstate is : ", 2, L", shown: ",
            true);
    ASSERT_EQ(m_host.logLines().size(), 1u);
    const host::sim::LogLine& written = m_host.logLines()[0];
    EXPECT_EQ(written.level, 5);
    EXPECT_EQ(written.method, "CHubWindow::saveWindowRect");
    EXPECT_EQ(written.text, L"winstate is : 2, shown: 1");
    EXPECT_EQ(written.line, line);
    EXPECT_TRUE(written.sourceFile.ends_with("hostlog_test.cpp"));
    EXPECT_FALSE(written.automation);
}

TEST_F(HostLogTest, ADisabledLevelBuildsNoTextAndWritesNothing) {
    m_host.setMaxLogLevel(LogLevel::Info);
    int streamed = 0;
    HostLog({&m_host, LogLevel::Detail, "CHubWindow::AddIconToMap"}, CountedPart{&streamed});
    HostLog({nullptr, LogLevel::Error, "CHubWindow::AddIconToMap"}, CountedPart{&streamed});
    EXPECT_EQ(streamed, 0);
    EXPECT_TRUE(m_host.logLines().empty());
    HostLog({&m_host, LogLevel::Info, "CHubWindow::AddIconToMap"}, CountedPart{&streamed});
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(m_host.logLines().size(), 1u);
}

}  // namespace
