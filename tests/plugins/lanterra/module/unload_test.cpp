// What the plug-in made is gone when the host has unloaded it, against the built
// library: its windows, its threads, its network transfers and the steps it posted to
// the UI queue. The library is closed at the end of each test and the queue pumped
// afterwards, which would run any step of the plug-in still queued.

#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/pluginlibrary.h"
#include "host/quelvoplugin.h"
#include "host/quelvoselectioncontextstruct.h"
#include "host/sim.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "pluginutils/commandmanager.h"
#include "qarn/contactservice.h"
#include "qarn/sim.h"
#include "qarn/simlifecycle.h"
#include "qarn/simsystemservice.h"
#include "support/cloudlocalconfig.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

using namespace std::chrono_literals;
namespace netsim = qarn::netutils::sim;

// Far longer than an abort takes, far shorter than a test's time-out.
constexpr auto kHeldReply = 20s;
constexpr auto kSignalTimeout = 10s;

// The threads of this process now.
std::size_t ThreadCount() {
    std::size_t count = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return 0;
    }
    while (const dirent* entry = readdir(tasks)) {
        count += entry->d_name[0] != '.' ? 1 : 0;
    }
    closedir(tasks);
    return count;
}

class UnloadTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_library.emplace(LANTERRA_PLUGIN_PATH);
        ASSERT_TRUE(m_library->loaded()) << m_library->error();
        m_framework.setService(QarnUnified::SystemService::TypeName,
                               std::make_shared<QarnUnified::sim::SimSystemService>());
        m_framework.setService(QarnUnified::ContactService::TypeName,
                               std::make_shared<QarnUnified::ContactService>());
        m_directory =
            std::filesystem::path(::testing::TempDir()) /
            ("unload-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_directory);
        PlekCoreUtils::sim::setConfigDirectory(m_directory.string());
    }
    // The framework keeps the life cycle's callback after a stop; it is the library's code,
    // so the framework lets it go before the library closes, as the simulated client does.
    void TearDown() override {
        PlekCoreUtils::sim::resetThreadPool();
        if (const auto system = std::dynamic_pointer_cast<QarnUnified::sim::SimSystemService>(
                m_framework.getService(QarnUnified::SystemService::TypeName))) {
            system->lifeCycle()->releaseCallback();
        }
        m_library.reset();
        win32::sim::pump();
        std::filesystem::remove_all(m_directory);
        SimDesktopTest::TearDown();
    }

    void WriteCloudConfig(const std::string& address) {
        std::ofstream(m_directory / "quelvoLocalConfig.xml") << CloudLocalConfig(address);
    }

    void Load() {
        IClassFactory* factory = m_library->factory();
        ASSERT_NE(factory, nullptr);
        void* object = nullptr;
        ASSERT_EQ(factory->CreateInstance(nullptr, IQuelvoPlugin::iid, &object), S_OK);
        factory->Release();
        m_plugin = static_cast<IQuelvoPlugin*>(object);
        m_host.attachPlugin(m_plugin);
        ASSERT_EQ(m_plugin->initPlugin(&m_host, &m_provider), S_OK);
        ASSERT_EQ(m_plugin->startPlugin(), S_OK);
        win32::sim::pump();
    }

    void Unload(bool pump = true) {
        bool unloaded = false;
        ASSERT_EQ(m_plugin->unloadPlugin(&unloaded), S_OK);
        if (pump) {
            win32::sim::pump();
        }
    }

    void Release() {
        m_host.detachPlugin();
        ASSERT_EQ(m_plugin->Release(), 0u);
        m_plugin = nullptr;
    }

    std::optional<host::sim::PluginLibrary> m_library;
    std::filesystem::path m_directory;
    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    host::sim::SimProvider m_provider{&m_framework};
    IQuelvoPlugin* m_plugin = nullptr;
};

TEST_F(UnloadTest, NoWindowAndNoThreadOfThePluginOutlivesTheUnload) {
    // A sanitizer may start a thread of its own with the process's first thread: it is
    // there before the count.
    std::thread([] {}).join();
    const std::size_t threadsBefore = ThreadCount();
    Load();
    ASSERT_FALSE(win32::sim::windows().empty());
    ASSERT_GT(ThreadCount(), threadsBefore) << "the proxy-settings monitor runs";
    Unload();
    EXPECT_TRUE(win32::sim::windows().empty());
    EXPECT_EQ(ThreadCount(), threadsBefore);
    Release();
    EXPECT_EQ(m_library->DllCanUnloadNow(), S_OK);
}

// The server holds its reply far longer than the test runs: the unload aborts the
// download instead of waiting for it, and the aborted download posts nothing.
TEST_F(UnloadTest, TheUnloadAbortsARunningDiscoveryDownload) {
    netsim::LoopbackServer server;
    ASSERT_TRUE(server.listening());
    server.answer("/cas", netsim::Reply(200, "<federatedSSO/>").after(kHeldReply));
    netsim::setTimeouts(kHeldReply * 3, kHeldReply * 3);
    WriteCloudConfig(server.url("/cas"));
    PlekCoreUtils::sim::setThreadPoolMode(PlekCoreUtils::sim::ThreadPoolMode::Worker);
    Load();
    ASSERT_TRUE(server.waitForRequests(1, kSignalTimeout));

    Unload();
    Release();
    EXPECT_EQ(server.holding(), 1u) << "the unload waited for the reply";
    ASSERT_TRUE(PlekCoreUtils::sim::waitForPoolIdle(kSignalTimeout));
    EXPECT_EQ(m_library->DllCanUnloadNow(), S_OK);
    EXPECT_EQ(win32::sim::pendingMessages(), 0u);
    const auto requests = netsim::executedRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].result, qarn::http::HttpClientResult::CANCELLED);
}

// "RequestRelaunch" posts its step, which reaches only the runtime: the library holds
// itself loaded until the step has run, also once the object is gone.
TEST_F(UnloadTest, TheLibraryCannotUnloadWhileAStepItPostedIsQueued) {
    Load();
    ASSERT_TRUE(pluginutils::CommandManager::instance()->runCommandByName(
        "RequestRelaunch", std::make_shared<QuelvoSelectionContextStruct>()));
    Unload(false);
    Release();
    EXPECT_EQ(m_library->DllCanUnloadNow(), S_FALSE);
    m_host.clearJournal();
    EXPECT_GE(win32::sim::pump(), 1u);
    EXPECT_EQ(m_host.callTexts(), std::vector<std::string>{"IPluginRuntime.Relaunch()"});
    EXPECT_EQ(m_library->DllCanUnloadNow(), S_OK);
}

}  // namespace
