// Nothing is left behind across plug-in cycles: one process runs 200 cycles of start,
// sign-in (each with a hub screen and a shown docked window of its own), sign-out and stop against the built
// library (its build for simulation, whose life cycle the test plays), with one host and
// one service framework for all of them, as a client keeps them while plug-ins come and
// go. After each cycle the library may be unloaded and the desktop holds nothing of the
// plug-in; the allocator's bytes in use after the last cycle are where the tenth left
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator statistics (its interface header does not come with every
// compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "cefwrapper/sim.h"
#include "host/pluginlibrary.h"
#include "host/quelvoplugin.h"
#include "host/sim.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "pluginutils/sim.h"
#include "qarn/contactservice.h"
#include "qarn/sim.h"
#include "qarn/simpresenceservice.h"
#include "quelvoutils/sim.h"
#include "systemmonitor/sim.h"
#include "textprocessor/sim.h"
#include "webbrowser/sim.h"
#include "win32/menusim.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace {

constexpr int kCycles = 200;
constexpr int kSettledCycle = 10;
constexpr std::ptrdiff_t kToleranceBytes = 4 * 1024;

std::ptrdiff_t BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<std::ptrdiff_t>(mallinfo2().uordblks);
#endif
}

// Whether BytesInUse counts exactly what is allocated. AddressSanitizer's count does; the
// C library's counts the chunks its per-thread cache keeps as in use, unless the cache is
// off (CTest runs the test so).
bool BytesInUseAreExact() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables != nullptr && std::strstr(tunables, "glibc.malloc.tcache_count=0") != nullptr;
#endif
}

class LeakCyclesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_library.loaded()) << m_library.error();
        m_report = reinterpret_cast<int (*)(const char*)>(m_library.symbol("QuelvoSimLifecycleReport"));
        ASSERT_NE(m_report, nullptr);
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_framework.setService(QarnUnified::PresenceService::TypeName, m_presence);
        m_framework.setService(QarnUnified::TelephonyService::TypeName, m_telephony);
        m_framework.setService(QarnUnified::ContactService::TypeName,
                               std::make_shared<QarnUnified::ContactService>());
        m_framework.config()->set(L"AnalyticsServerUrl", L"https://analytics.example");
        m_framework.config()->set(L"ForceLogoutTimerDesktop", L"30");
        m_framework.config()->set(L"DockedWindow", L"TRUE");
    }

    // One cycle as the host runs it; the UI queue runs between the calls. A host may also
    // unload the plug-in while the user is still signed in, without a logout.
    void Cycle(bool logout = true) {
        IClassFactory* factory = m_library.factory();
        ASSERT_NE(factory, nullptr);
        void* object = nullptr;
        ASSERT_EQ(factory->CreateInstance(nullptr, IQuelvoPlugin::iid, &object), S_OK);
        factory->Release();
        auto* plugin = static_cast<IQuelvoPlugin*>(object);
        m_host.attachPlugin(plugin);
        host::sim::SimProvider provider(&m_framework);
        ASSERT_EQ(plugin->initPlugin(&m_host, &provider), S_OK);
        win32::sim::pump();
        ASSERT_EQ(plugin->startPlugin(), S_OK);
        ASSERT_EQ(m_report("loginSuccess"), 0);
        win32::sim::pump();
        ASSERT_EQ(plugin->loggedIn(), S_OK);
        m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
        win32::sim::pump();
        ExpectTheHubScreen();
        if (logout) {
            ASSERT_EQ(plugin->loggedOut(), S_OK);
            m_telephony->reportConnectionStatus(
                static_cast<QarnUnified::TelephonyService::ConnectionStatus>(0));
        }
        bool unloaded = false;
        ASSERT_EQ(plugin->unloadPlugin(&unloaded), S_OK);
        win32::sim::pump();
        m_host.detachPlugin();
        ASSERT_EQ(plugin->Release(), 0u);
        ASSERT_EQ(m_library.DllCanUnloadNow(), S_OK);
        ExpectNothingLeftOnTheDesktop();
        ForgetTheJournals();
    }

    // Signed in, the hub window shows a hub screen of its own with its commands.
    static void ExpectTheHubScreen() {
        const HVEXAWND hubWindow = OQ::sim::findDialog(20001);
        ASSERT_NE(hubWindow, nullptr);
        const HVEXAWND hubScreen = vexaGetDlgItem(hubWindow, 20115);
        ASSERT_NE(hubScreen, nullptr);
        EXPECT_TRUE(OQ::sim::elements(hubScreen).at(0).visible);
        const std::vector<std::string> commands = pluginutils::sim::registeredCommands();
        EXPECT_NE(std::find(commands.begin(), commands.end(), "HubWindowShowDialpad"), commands.end());
        ExpectTheDock();
    }

    // The docked window is shown, with its hot key and its hover timer.
    static void ExpectTheDock() {
        const HVEXAWND dock = OQ::sim::findDialog(20423);
        ASSERT_NE(dock, nullptr);
        EXPECT_NE(IsWindowVisible(vexaGetHWND(dock)), FALSE);
        const std::vector<win32::sim::HotKey> keys = win32::sim::hotKeys();
        EXPECT_EQ(
            std::count_if(keys.begin(), keys.end(),
                          [dock](const win32::sim::HotKey& key) { return key.window == vexaGetHWND(dock); }),
            1);
        EXPECT_TRUE(win32::sim::untilNextTimer().has_value());
    }

    void ExpectNothingLeftOnTheDesktop() const {
        EXPECT_TRUE(win32::sim::windows().empty());
        EXPECT_TRUE(win32::sim::hotKeys().empty());
        EXPECT_FALSE(win32::sim::untilNextTimer().has_value());
        EXPECT_TRUE(win32::sim::menus().empty());
        EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
        EXPECT_TRUE(pluginutils::sim::registeredWindows().empty());
        EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
        EXPECT_TRUE(pluginutils::sim::taskBarMenuItems().empty());
        EXPECT_EQ(QarnSystemMonitor::sim::powerEventObserverCount(), 0u);
        EXPECT_EQ(quelvoutils::sim::commandLineListenerCount(), 0u);
        EXPECT_TRUE(OQ::sim::loadedResources().empty());
        EXPECT_FALSE(OQ::sim::isDirect2dInitialised());
        EXPECT_TRUE(webbrowser::sim::browsers().empty());
        EXPECT_TRUE(CefWrapper::sim::browsers().empty());
        for (const std::wstring& key : m_framework.config()->keysUsed()) {
            EXPECT_EQ(m_framework.config()->subscriberCount(key), 0u) << std::string(key.begin(), key.end());
        }
        ExpectNothingLeftWithTheFramework();
    }

    // The framework outlives the library: it holds no subscription, callback or observer
    // of the plug-in, whose code would be gone when the framework ends or calls it.
    void ExpectNothingLeftWithTheFramework() const {
        EXPECT_EQ(m_telephony->connectionStatusSubscriberCount(), 0u);
        EXPECT_EQ(m_telephony->deviceChangeSubscriberCount(), 0u);
        EXPECT_EQ(m_telephony->securePhoneSubscriberCount(), 0u);
        EXPECT_EQ(m_telephony->prtObserverCount(), 0u);
        EXPECT_TRUE(m_presence->forcedLogoutCallbacks().empty());
        EXPECT_TRUE(m_system->passwordResetCallbacks().empty());
        EXPECT_EQ(m_system->lifeCycle()->browser(), nullptr);
        EXPECT_FALSE(m_system->lifeCycle()->holdsResetDataCallback());
    }

    // What the stand-ins and the host record grows with every call; only the records go.
    void ForgetTheJournals() {
        m_host.clearJournal();
        m_framework.clearRequests();
        m_system->clearCalls();
        m_presence->clearCalls();
        QarnUnified::sim::resetTextProcessor();
        m_telephony->clearCalls();
        win32::sim::reset();
        OQ::sim::reset();
        pluginutils::sim::clearJournal();
        QarnUnified::sim::clearSubscriptionJournal();
        webbrowser::sim::clearCalls();
        CefWrapper::sim::clearCalls();
    }

    host::sim::PluginLibrary m_library{LANTERRA_SCRIPTED_PLUGIN_PATH};
    int (*m_report)(const char*) = nullptr;
    host::sim::SimHost m_host;
    std::shared_ptr<QarnUnified::sim::SimPresenceService> m_presence =
        std::make_shared<QarnUnified::sim::SimPresenceService>();
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimTelephonyService> m_telephony =
        std::make_shared<QarnUnified::sim::SimTelephonyService>();
};

TEST_F(LeakCyclesTest, TwoHundredCyclesLeaveTheBytesInUseWhereTheTenthLeftThem) {
    std::ptrdiff_t settled = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        Cycle();
        if (HasFatalFailure() || HasNonfatalFailure()) {
            FAIL() << "in cycle " << cycle;
        }
        if (cycle == kSettledCycle) {
            settled = BytesInUse();
        }
    }
    if (!BytesInUseAreExact()) {
        GTEST_SKIP()
            << "the allocator's per-thread cache is on (GLIBC_TUNABLES=glibc.malloc.tcache_count=0 turns it "
               "off): the bytes in use are not compared";
    }
    const std::ptrdiff_t grown = BytesInUse() - settled;
    EXPECT_LE(grown, kToleranceBytes)
        << grown << " bytes more after " << kCycles << " cycles than after " << kSettledCycle;
}

// The subscriptions and the forced-logout listener of the signed-in period go with the
// unload, also when no logout came first.
TEST_F(LeakCyclesTest, AnUnloadWithoutALogoutLeavesNothingWithTheFramework) {
    for (int cycle = 1; cycle <= 2; ++cycle) {
        Cycle(false);
        if (HasFatalFailure() || HasNonfatalFailure()) {
            FAIL() << "in cycle " << cycle;
        }
    }
}

}  // namespace
