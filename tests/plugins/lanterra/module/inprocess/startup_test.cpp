// initPlugin: what it builds, in its order, and what it does without what it needs.

#include "host/quelvomessageboxevents.h"
#include "oq/sim.h"
#include "plugintest.h"
#include "systemmonitor/sim.h"

namespace plugintest {
namespace {

// Starts the plug-in against a simulated host, framework and window system, and judges it by the
// calls they recorded. The first tests take away one need at a time, from the runtime down to the
// controller, and check how far the start still gets. The later ones change settings after the
// start. Such a change takes effect only when win32::sim::pump() runs the UI queue, so a check
// before the pump shows that nothing was called directly. Journals are cleared between steps so
// that calls made by Init() are not counted again.
class StartupTest : public PluginTest {};

// A null runtime is no error to the host: the result is S_OK, yet the provider is never asked for
// anything. The refused message-box interface tells this state from a start that has a runtime but
// no service factory, where the same query succeeds.
TEST_F(StartupTest, WithoutARuntimeItSucceedsAndDoesNothing) {
    EXPECT_EQ(m_plugin->initPlugin(nullptr, &m_provider), S_OK);
    EXPECT_TRUE(m_host.calls().empty());
    EXPECT_TRUE(m_provider.requests().empty());
    EXPECT_TRUE(win32::sim::windows().empty());
    void* events = nullptr;
    EXPECT_EQ(m_plugin->QueryInterface(IQuelvoMessageBoxEvents::iid, &events), E_NOINTERFACE);
    EXPECT_EQ(events, nullptr);
    // The host's later calls find no runtime either and change nothing.
    EXPECT_EQ(m_plugin->startPlugin(), S_OK);
    bool unloaded = false;
    EXPECT_EQ(m_plugin->unloadPlugin(&unloaded), S_OK);
    EXPECT_TRUE(m_host.calls().empty());
}

// The provider is asked once for the factory and has none. What needs only the runtime is there
// all the same: three ids, one loaded resource and the message-box interface. The window, the
// commands and the power observer are left out.
TEST_F(StartupTest, WithoutAServiceFactoryItMakesTheBrokerAndTheIdsAndNoWindow) {
    host::sim::SimProvider noFramework(nullptr);
    ASSERT_EQ(m_plugin->initPlugin(&m_host, &noFramework), S_OK);
    // Set by hand because this test calls initPlugin itself, with its own provider, instead of
    // going through Init().
    m_initialised = true;
    EXPECT_EQ(HostCalls("IPluginRuntime.NewId").size(), 3u);
    EXPECT_EQ(noFramework.requests(), (std::vector<std::wstring>{L"QuelvoServiceFactory"}));
    void* events = nullptr;
    EXPECT_EQ(m_plugin->QueryInterface(IQuelvoMessageBoxEvents::iid, &events), S_OK);
    EXPECT_NE(events, nullptr);
    EXPECT_EQ(OQ::sim::loadedResources().size(), 1u);
    EXPECT_TRUE(win32::sim::windows().empty());
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
    EXPECT_EQ(QarnSystemMonitor::sim::powerEventObserverCount(), 0u);
}

TEST_F(StartupTest, BuildsTheHubWindowTheCommandsInOrderAndStartsTheLifeCycle) {
    Init();
    ASSERT_NE(HubWindow(), nullptr);
    EXPECT_EQ(OQ::sim::findDialog(20001), m_objects->hubWindow->m_hVexaWnd);
    std::vector<std::string> added;
    // The journal holds other entries too. Filtering keeps their order, so the comparison below
    // also fails when the same four commands are added in another sequence.
    for (const std::string& line : pluginutils::sim::journal()) {
        if (line.starts_with("CommandManager.addCommand")) {
            added.push_back(line);
        }
    }
    EXPECT_EQ(added, (std::vector<std::string>{"CommandManager.addCommand(\"ShowHubWindow\")",
                                               "CommandManager.addCommand(\"RequestRelaunch\")",
                                               "CommandManager.addCommand(\"SwitchRoomChatTabCommand\")",
                                               "CommandManager.addCommand(\"RequestLogout\")"}));
    EXPECT_EQ(Calls("Objects.Create"),
              (std::vector<std::string>{"Objects.CreateLifecycleController(every input)",
                                        "Objects.CreateImpServicesSetter(false)"}));
    EXPECT_EQ(Calls("Lifecycle."), (std::vector<std::string>{"Lifecycle.Start"}));
    // The hub window observes the view, the adapter the controller.
    EXPECT_EQ(m_objects->controller->view->observers.size(), 1u);
    // An assertion, since the next check indexes the first observer.
    ASSERT_EQ(m_objects->controller->observers.size(), 1u);
    // An observer that has already been destroyed locks to null, and the cast then gives null too,
    // so this checks that the adapter is still alive as well as its type.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<ILifecycleControllerObserver>(m_objects->controller->observers[0].lock()));
    EXPECT_EQ(QarnSystemMonitor::sim::powerEventObserverCount(), 1u);
    EXPECT_EQ(OQ::sim::direct2dDpi(), 96);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ThemeSchema"), 1u);
}

// Both services are withdrawn before Init(), which is when the inputs are gathered. The controller
// is still requested, with an input missing, but its life cycle is not started. The expected log
// text has no entry for the contact service, so only ConfigService reads false.
TEST_F(StartupTest, AMissingControllerInputIsLoggedAndTheThemeIsStillFollowed) {
    m_framework.setService(QarnUnified::ConfigService::TypeName, nullptr);
    m_framework.setService(QarnUnified::ContactService::TypeName, nullptr);
    Init();
    EXPECT_EQ(Calls("Objects.Create"),
              (std::vector<std::string>{"Objects.CreateLifecycleController(an input missing)"}));
    EXPECT_TRUE(Logged(
        L"Failed to initialize lifecycle components. \nSystemService: true\nConfigService: false"
        L"\nresourceLoader: true\npluginRuntime: true\nmBambiControllerPtr: true\nm_pluginWindow: true"));
    EXPECT_NE(HubWindow(), nullptr);
    EXPECT_TRUE(Calls("Lifecycle.").empty());
}

// Here the inputs are present and the controller itself is withheld, which gives the same failure
// message, once. The services setter is then not created. The theme subscription does not depend
// on the controller, and unloading must bring its count from 1 back to 0.
TEST_F(StartupTest, WithoutAControllerTheThemeSubscriptionIsStillMade) {
    m_objects->withhold(Object::LifecycleController);
    Init();
    EXPECT_EQ(LogLines(L"Failed to initialize lifecycle components.").size(), 1u);
    EXPECT_TRUE(Calls("Objects.CreateImpServicesSetter").empty());
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ThemeSchema"), 1u);
    Unload();
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ThemeSchema"), 0u);
}

// The two analytics values reach the runtime at start and at each change until the
// first login success; each login success hands the current values over once more.
TEST_F(StartupTest, AnalyticsSettingsReachTheRuntimeUntilTheFirstLoginSuccess) {
    // Set before Init() so that the start finds them; the list size is stored as the text "40" and
    // reaches the runtime as the number 40.
    m_framework.config()->set(L"AnalyticsServerUrl", L"https://a.example");
    m_framework.config()->set(L"AnalyticsEventListSize", L"40");
    Init();
    EXPECT_EQ(HostCalls("IPluginRuntime.SetAnalytics"),
              (std::vector<std::string>{"IPluginRuntime.SetAnalyticsServer(\"https://a.example\")",
                                        "IPluginRuntime.SetAnalyticsEventListSize(40)"}));
    m_host.clearJournal();
    m_framework.config()->set(L"AnalyticsEventListSize", L"55");
    win32::sim::pump();
    // Only the changed setting is handed over; the server address is not sent again.
    EXPECT_EQ(HostCalls("IPluginRuntime.SetAnalytics"),
              (std::vector<std::string>{"IPluginRuntime.SetAnalyticsEventListSize(55)"}));

    // Changes after the first login success reach the runtime only with the next one.
    for (const auto& [current, next] : {std::pair{"https://a.example", L"https://b.example"},
                                        std::pair{"https://b.example", L"https://c.example"}}) {
        // The first round's login hands over a.example, and the change to b.example that follows
        // stays unsent. The second round's login then delivers b.example, which shows that a login
        // reads the current value and not the one from the start.
        m_host.clearJournal();
        LoginSuccess();
        EXPECT_EQ(
            HostCalls("IPluginRuntime.SetAnalytics"),
            (std::vector<std::string>{"IPluginRuntime.SetAnalyticsServer(\"" + std::string(current) + "\")",
                                      "IPluginRuntime.SetAnalyticsEventListSize(55)"}));
        m_host.clearJournal();
        m_framework.config()->set(L"AnalyticsServerUrl", next);
        win32::sim::pump();
        // Checked after the pump, so the change is really held back and not just waiting in the
        // queue.
        EXPECT_TRUE(HostCalls("IPluginRuntime.SetAnalytics").empty()) << current;
    }
    // In the last test, which has no login, a change of this setting reaches the hub window; after
    // the logins here nothing subscribes to it.
    EXPECT_EQ(m_framework.config()->subscriberCount(L"EnablePRT"), 0u);
}

// The framework reports the analytics settings from a thread of its own while the host
// starts the plug-in, which calls the runtime, on the UI thread: the runtime hears of the
// settings only from the UI queue.
TEST_F(StartupTest, AnalyticsSettingsChangedOnAWorkerReachTheRuntimeOnlyFromTheUiQueue) {
    Init();
    m_host.clearJournal();
    QarnUnified::sim::raiseOnWorkerThread(
        [this] {
            m_framework.config()->set(L"AnalyticsServerUrl", L"https://b.example");
            m_framework.config()->set(L"AnalyticsEventListSize", L"70");
        },
        [this] { EXPECT_EQ(m_plugin->startPlugin(), S_OK); });
    // A call recorded at this point would have come straight from the worker thread. After the
    // pump each setting arrives once, in the order in which it was changed.
    EXPECT_TRUE(HostCalls("IPluginRuntime.SetAnalytics").empty());
    win32::sim::pump();
    EXPECT_EQ(HostCalls("IPluginRuntime.SetAnalytics"),
              (std::vector<std::string>{"IPluginRuntime.SetAnalyticsServer(\"https://b.example\")",
                                        "IPluginRuntime.SetAnalyticsEventListSize(70)"}));
}

TEST_F(StartupTest, TheProblemReportSettingReachesTheHubWindowOnTheUiThread) {
    Init();
    // Drops what Init() recorded, so the single call expected at the end can come only from the
    // change below.
    m_calls->clear();
    QarnUnified::sim::raiseOnWorkerThread([this] { m_framework.config()->set(L"EnablePRT", L"false"); });
    EXPECT_TRUE(Calls("Menus.OnEnablePrtChanged").empty());
    win32::sim::pump();
    EXPECT_EQ(Calls("Menus.OnEnablePrtChanged").size(), 1u);
}

}  // namespace
}  // namespace plugintest
