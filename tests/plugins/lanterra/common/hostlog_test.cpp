/*
 * Checks the log helper that joins its arguments into one line for the host. The head of each call
 * names the runtime, level and method, and the remaining parts must come out as a wide stream
 * would write them. When the level is disabled or there is no runtime, the parts must not be
 * formatted at all, which a part that counts its own streaming makes visible.
 */
#include "common/hostlog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "host/sim.h"
#include "support/simdesktoptest.h"

namespace {

// A part that counts how often the log streamed it.
struct CountedPart {
    // A pointer, so that the count reaches the test even though the operator sees the part as
    // const.
    int* streamed;
};

// Stands in the same namespace as CountedPart, so argument-dependent lookup finds it from the
// log's own code.
std::wostream& operator<<(std::wostream& out, const CountedPart& part) {
    ++*part.streamed;
    return out << L"part";
}

class HostLogTest : public SimDesktopTest {
protected:
    host::sim::SimHost m_host;
};

TEST_F(HostLogTest, WritesTheLineWithItsLevelMethodSourceAndText) {
    // Must stay directly above the call: the expected line is the one on which the call begins.
    const int line = __LINE__ + 1;
    HostLog({&m_host, LogLevel::Trace, "CHubWindow::saveWindowRect"}, L"winstate is : ", 2, L", shown: ",
            true);
    ASSERT_EQ(m_host.logLines().size(), 1u);
    const host::sim::LogLine& written = m_host.logLines()[0];
    EXPECT_EQ(written.level, 5);
    EXPECT_EQ(written.method, "CHubWindow::saveWindowRect");
    // The bool comes out as 1, as in a stream without boolalpha.
    EXPECT_EQ(written.text, L"winstate is : 2, shown: 1");
    EXPECT_EQ(written.line, line);
    // Only the end is compared, since the directory part depends on the build.
    EXPECT_TRUE(written.sourceFile.ends_with("hostlog_test.cpp"));
    EXPECT_FALSE(written.automation);
}

// A real wide stream gets the same parts and serves as the reference; the spelled-out text guards
// against both being wrong together. The smallest 64-bit number is written as a subtraction
// because its positive digits do not fit a long long.
TEST_F(HostLogTest, WritesEachKindOfPartAsAWideStreamDoes) {
    int streamed = 0;
    const char* const narrow = "narrow ";
    const std::wstring wide = L"wide ";
    const wchar_t* const pointer = L"pointer ";
    HostLog({&m_host, LogLevel::Trace, "CLanterra::startPlugin"}, L"literal ", "ascii ", narrow, wide,
            pointer, -42, L' ', 4294967295u, L' ', -9223372036854775807LL - 1, L' ', 18446744073709551615ULL,
            false, true, L'!', 'c', CountedPart{&streamed});
    std::wostringstream expected;
    expected << L"literal " << "ascii " << narrow << wide << pointer << -42 << L' ' << 4294967295u << L' '
             << -9223372036854775807LL - 1 << L' ' << 18446744073709551615ULL << false << true << L'!' << 'c'
             << L"part";
    ASSERT_EQ(m_host.logLines().size(), 1u);
    EXPECT_EQ(m_host.logLines()[0].text, expected.str());
    EXPECT_EQ(m_host.logLines()[0].text,
              L"literal ascii narrow wide pointer -42 4294967295 -9223372036854775808 "
              L"1844674407370955161501!cpart");
    // The part was formatted once, not a second time to measure or copy it.
    EXPECT_EQ(streamed, 1);
}

// As in a stream, a null text ends the line: what follows it is left out.
TEST_F(HostLogTest, ANullTextEndsTheLine) {
    const wchar_t* const noWide = nullptr;
    const char* const noNarrow = nullptr;
    HostLog({&m_host, LogLevel::Trace, "CHubWindow::OnDestroy"}, L"before ", 1, noWide, L" after");
    HostLog({&m_host, LogLevel::Trace, "CHubWindow::OnDestroy"}, L"before ", 2, noNarrow, L" after");
    ASSERT_EQ(m_host.logLines().size(), 2u);
    EXPECT_EQ(m_host.logLines()[0].text, L"before 1");
    EXPECT_EQ(m_host.logLines()[1].text, L"before 2");
}

TEST_F(HostLogTest, ADisabledLevelBuildsNoTextAndWritesNothing) {
    // Detail lies beyond this limit and is dropped, while Info itself is still written, as the
    // last call shows.
    m_host.setMaxLogLevel(LogLevel::Info);
    int streamed = 0;
    HostLog({&m_host, LogLevel::Detail, "CHubWindow::AddIconToMap"}, CountedPart{&streamed});
    // Without a runtime even an error is skipped before its parts are formatted.
    HostLog({nullptr, LogLevel::Error, "CHubWindow::AddIconToMap"}, CountedPart{&streamed});
    EXPECT_EQ(streamed, 0);
    EXPECT_TRUE(m_host.logLines().empty());
    HostLog({&m_host, LogLevel::Info, "CHubWindow::AddIconToMap"}, CountedPart{&streamed});
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(m_host.logLines().size(), 1u);
}

}  // namespace
