// The proxy-settings monitor on its real thread: registry changes under the watched keys
// reach the callback on the UI thread, once each, and the watch re-arms; the fingerprint
// of the connection settings decides for "Connections". The test waits for the monitor
// to be back in its wait (with a time-out), then pumps the UI queue.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/sim.h"
#include "lifecycle/listeners/connectionsettingsfingerprint.h"
#include "lifecycle/listeners/proxysettingsmonitor.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "win32/kernelsim.h"
#include "win32/registrysim.h"
#include "win32/sim.h"
#include "win32/waitsim.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<BYTE>;

// The three keys the monitor watches. The other two lie below this one, yet a change in them is
// reported separately.
const std::wstring kSettings = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
const std::wstring kConnections = kSettings + L"\\Connections";
const std::wstring kCache = kSettings + L"\\5.0\\Cache\\Extensible Cache";
const std::wstring kConnectionSettings = L"DefaultConnectionSettings";
// An upper bound for waiting on the real monitor thread, not a fixed delay.
constexpr auto kTimeout = 10s;

// A connection-settings value: a version and a counter before the proxy text.
Bytes Settings(BYTE counter, const std::string& text, std::size_t leadingZeros = 0) {
    Bytes bytes(leadingZeros, 0);
    // Twelve bytes come before the text, with the counter as the fifth. The non-zero bytes among
    // them stand alone between zeros, so the header never forms a run of ten.
    for (const BYTE b : Bytes{0x46, 0, 0, 0, counter, 0, 0, 0, 3, 0, 0, 0}) {
        bytes.push_back(b);
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

TEST(ConnectionSettingsFingerprint, TheTextFromTheFirstRunOfTenWithoutZeros) {
    // The first two values differ only in the counter and give the same text. "proxy.test" is
    // exactly ten bytes, and one or two zeros after it are dropped while the rest is kept. Lone
    // bytes between zeros give nothing, but "ab", which ends the value, is taken although it is
    // short.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {Settings(5, "proxy.test:8080"), "proxy.test:8080"},
        {Settings(6, "proxy.test:8080"), "proxy.test:8080"},
        {{'p', 'r', 'o', 'x', 'y', '.', 't', 'e', 's', 't', 0, 0, ':', '1'}, "proxy.test:1"},
        {{'p', 'r', 'o', 'x', 'y', '.', 't', 'e', 's', 't', 0, ':', '1'}, "proxy.test:1"},
        {{1, 0, 2, 0, 3, 0}, ""},
        {{0, 0, 'a', 'b'}, "ab"},
        {{}, ""},
    };
    for (const auto& [value, fingerprint] : cases) {
        SCOPED_TRACE(fingerprint);
        EXPECT_EQ(ConnectionSettingsFingerprint(value), fingerprint);
    }
}

class ProxySettingsMonitorTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_host.setMaxLogLevel(5);
        // All three keys exist before the monitor starts, so it can watch each of them from its
        // first wait.
        win32::sim::setRegistryValue(kSettings, L"ProxyEnable", L"0");
        win32::sim::setRegistryValue(kCache, L"Version", L"1");
        win32::sim::setRegistryBinaryValue(kConnections, kConnectionSettings, Settings(1, "proxy.test:8080"));
    }

    void TearDown() override {
        // The monitor goes first, while all it uses is still there. Left to the destructor,
        // m_onChanged and m_threads, declared after it, would be destroyed before it.
        m_monitor.reset();
        SimDesktopTest::TearDown();
    }

    void Start() {
        // Read before the thread exists. Read afterwards, the count could already include the
        // first wait, and the wait for one more would run into the time-out.
        const std::size_t begun = win32::sim::kernelWaitsBegun();
        m_monitor = std::make_unique<ProxySettingsMonitor>(&m_host, [this] {
            // The thread ids also serve as the count of callbacks. The vector needs no lock as
            // long as callbacks run only inside pump, on the test's thread.
            m_threads.push_back(std::this_thread::get_id());
            if (m_onChanged) {
                m_onChanged();
            }
        });
        ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(begun + 1, kTimeout));
    }

    // Makes the change, waits for the monitor to wait again, then runs the UI queue.
    void Change(const std::function<void()>& change) {
        // Taken before the change for the same reason as in Start. Once the monitor waits again it
        // has handled the change and posted its step, so the pump that follows finds it.
        const std::size_t begun = win32::sim::kernelWaitsBegun();
        change();
        ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(begun + 1, kTimeout));
        win32::sim::pump();
    }

    void SetConnections(const Bytes& value) {
        Change([&] { win32::sim::setRegistryBinaryValue(kConnections, kConnectionSettings, value); });
    }

    std::size_t Callbacks() const { return m_threads.size(); }

    host::sim::SimHost m_host;
    std::unique_ptr<ProxySettingsMonitor> m_monitor;
    std::vector<std::thread::id> m_threads;
    std::function<void()> m_onChanged;
};

TEST_F(ProxySettingsMonitorTest, ASettingsChangeCallsBackOnceOnTheUiThreadAndReArms) {
    Start();
    Change([] { win32::sim::setRegistryValue(kSettings, L"ProxyServer", L"a.test:80"); });
    EXPECT_EQ(Callbacks(), 1U);
    EXPECT_TRUE(HostLogged(m_host, L"Internet Settings ProxyChange"));
    // The changed value lies in a sub-key of the cache key, not in the key itself.
    Change([] { win32::sim::setRegistryValue(kCache + L"\\Sub", L"Size", L"2"); });
    EXPECT_EQ(Callbacks(), 2U) << "the cache is watched with its sub-keys";
    Change([] { win32::sim::setRegistryValue(kSettings, L"ProxyServer", L"b.test:80"); });
    EXPECT_EQ(Callbacks(), 3U);
    for (const std::thread::id thread : m_threads) {
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
}

TEST_F(ProxySettingsMonitorTest, ConnectionsCallBackOnlyWhenTheFingerprintChanges) {
    Start();
    // SetUp stored the same proxy text with counter 1, and still this change calls back: the
    // monitor compares with an empty fingerprint at first and not with the value found at its
    // start.
    SetConnections(Settings(2, "proxy.test:8080"));
    EXPECT_EQ(Callbacks(), 1U) << "the first fingerprint differs from the empty one";
    EXPECT_TRUE(HostLogged(m_host, L"Internet connections ProxyChange"));
    SetConnections(Settings(3, "proxy.test:8080"));
    EXPECT_EQ(Callbacks(), 1U) << "only the counter changed";
    Bytes zeros = Settings(3, "proxy.test:8080");
    zeros.push_back(0);
    SetConnections(zeros);
    EXPECT_EQ(Callbacks(), 1U) << "only zero bytes changed";
    SetConnections(Settings(3, "other.test:3128"));
    EXPECT_EQ(Callbacks(), 2U);
}

// The value is read whole: a proxy text beyond the first 1024 bytes still counts; one
// over 64 KiB is not read.
TEST_F(ProxySettingsMonitorTest, LongValuesAreReadWholeUpTo64KiB) {
    Start();
    // 1100 zeros and the 12 header bytes put the text at offset 1112. The two values are identical
    // up to there, so a read that stopped at 1024 bytes would miss the second change.
    SetConnections(Settings(1, "far.test:8080", 1100));
    SetConnections(Settings(1, "farther.test:8080", 1100));
    EXPECT_EQ(Callbacks(), 2U);
    // 70 * 1024 is 71680 bytes, above the limit of 65536, so the new text brings no callback.
    SetConnections(Settings(1, "huge.test:8080", 70 * 1024));
    EXPECT_EQ(Callbacks(), 2U);
}

TEST_F(ProxySettingsMonitorTest, WithoutTheValueConnectionsNeverCallBack) {
    // Removed before the start. The later changes touch another value of the key: they wake the
    // monitor, but the fingerprint stays empty and so never differs.
    win32::sim::deleteRegistryValue(kConnections, kConnectionSettings);
    Start();
    Change([] { win32::sim::setRegistryValue(kConnections, L"SavedLegacySettings", L"x"); });
    Change([] { win32::sim::setRegistryValue(kConnections, L"SavedLegacySettings", L"y"); });
    EXPECT_EQ(Callbacks(), 0U);
}

// Without the cache key the entries keep their roles: a change under "Connections" is
// still judged by the fingerprint.
TEST_F(ProxySettingsMonitorTest, AMissingCacheKeyShiftsNoEntry) {
    // Clears what SetUp wrote, so that the registry can be filled again without the cache key.
    // That leaves two notifications to arm instead of three.
    win32::sim::reset();
    win32::sim::setRegistryValue(kSettings, L"ProxyEnable", L"0");
    win32::sim::setRegistryBinaryValue(kConnections, kConnectionSettings, Settings(1, "proxy.test:8080"));
    Start();
    EXPECT_EQ(win32::sim::pendingRegistryNotifications(), 2U);
    // The first text counts as a change from the empty fingerprint, while the next write only
    // moves the counter. Together they give the one callback expected below.
    SetConnections(Settings(1, "proxy.test:8080"));
    SetConnections(Settings(2, "proxy.test:8080"));
    EXPECT_EQ(Callbacks(), 1U);
    Change([] { win32::sim::setRegistryValue(kSettings, L"ProxyEnable", L"1"); });
    EXPECT_EQ(Callbacks(), 2U);
}

TEST_F(ProxySettingsMonitorTest, DestroyedFromWithinItsCallback) {
    Start();
    // Runs inside the pump, called by the monitor's own callback. After it returns the callback
    // touches nothing more, and the destructor must have ended the watches and closed the events
    // by then.
    m_onChanged = [this] {
        m_monitor.reset();
    };
    Change([] { win32::sim::setRegistryValue(kSettings, L"ProxyServer", L"a.test:80"); });
    EXPECT_EQ(Callbacks(), 1U);
    EXPECT_EQ(m_monitor, nullptr);
    EXPECT_EQ(win32::sim::pendingRegistryNotifications(), 0U);
    EXPECT_EQ(win32::sim::openEventHandles(), 0U);
}

// A change reported and not yet run when the monitor goes is dropped.
TEST_F(ProxySettingsMonitorTest, AChangeNotYetRunWhenTheMonitorGoesIsDropped) {
    Start();
    // The steps of Change without its pump: the change is reported and its step still queued when
    // the monitor is destroyed.
    const std::size_t begun = win32::sim::kernelWaitsBegun();
    win32::sim::setRegistryValue(kSettings, L"ProxyServer", L"a.test:80");
    ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(begun + 1, kTimeout));
    m_monitor.reset();
    win32::sim::pump();
    EXPECT_EQ(Callbacks(), 0U);
    EXPECT_EQ(win32::sim::openEventHandles(), 0U);
}

TEST_F(ProxySettingsMonitorTest, AFailedWaitPausesASecondAndLogsOnce) {
    Start();
    std::size_t begun = win32::sim::kernelWaitsBegun();
    // The next wait on several objects fails. The monitor then begins its pause, and that pause is
    // the one new wait the next line looks for.
    win32::sim::failMultipleObjectWaits(1);
    ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(begun + 1, kTimeout));
    win32::sim::pump();
    // Counts over the whole journal at each call, so the second check at the end proves that the
    // later recovery added no further failure line.
    const auto failures = [this] {
        return std::count_if(m_host.logLines().begin(), m_host.logLines().end(),
                             [](const host::sim::LogLine& line) {
                                 return line.level == 2 && line.text.find(L"failed") != std::wstring::npos;
                             });
    };
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(win32::sim::pendingRegistryNotifications(), 0U) << "nothing is watched during the pause";

    // Simulated time: 999 ms leave the pause one short of its second, and the wait count still
    // stands at the pause itself. The last millisecond ends it.
    win32::sim::advance(999);
    EXPECT_EQ(win32::sim::kernelWaitsBegun(), begun + 1) << "no new wait before the second is over";
    // Taken again before the final step, so that the wait after the pause is the one counted.
    begun = win32::sim::kernelWaitsBegun();
    win32::sim::advance(1);
    ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(begun + 1, kTimeout));
    // All three keys are watched again, and the next change is reported as usual.
    EXPECT_EQ(win32::sim::pendingRegistryNotifications(), 3U);
    Change([] { win32::sim::setRegistryValue(kSettings, L"ProxyServer", L"a.test:80"); });
    EXPECT_EQ(Callbacks(), 1U);
    EXPECT_EQ(failures(), 1);
}

}  // namespace
