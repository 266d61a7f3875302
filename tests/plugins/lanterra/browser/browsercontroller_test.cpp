// The browser controller between the framework and its view: the framework's calls run
// on the UI thread, each settles the engine first, the origins of the addresses are
// remembered and stored, Show and Hide reach the observers, the reset of the user's data
// and the cookie deletion reach the engines, and nothing of the controller stays with
// the framework or the command manager once it is gone.

#include "browser/browsercontroller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "browser/ibrowsercontrollerobserver.h"
#include "cefwrapper/sim.h"
#include "common/quelvoselectioncontextstruct.h"
#include "plekcoreutils/sim.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/recordingcommand.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "qarn/simsystemservice.h"
#include "quelvoutils/sim.h"
#include "recordingbrowserview.h"
#include "support/recordingconfigservice.h"
#include "support/simdesktoptest.h"
#include "support/testfolder.h"
#include "win32/sim.h"

namespace browsertest {
namespace {

using QarnUnified::sim::SimSystemService;

class RecordingObserver final : public IBrowserControllerObserver {
public:
    void OnBrowserRenderRequirementChanged(bool isRenderRequired) override {
        reports.push_back(isRenderRequired);
    }
    std::vector<bool> reports;
};

class NoBrowserObserver final : public IObserverObject {};

class BrowserControllerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_controller = BrowserController::Create(m_view, m_system, m_config, nullptr);
        ASSERT_NE(m_controller, nullptr);
    }

    QarnUnified::sim::SimLifeCycle& LifeCycle() { return *m_system->lifeCycle(); }
    void Pump() { win32::sim::pump(); }
    std::vector<std::string> Take() { return m_view->Take(); }
    // The framework's request, and what reached the view for it.
    std::vector<std::string> Navigate(const std::string& url, int callerId = 1) {
        m_controller->NavigateTo(url, callerId);
        Pump();
        return Take();
    }
    void Bootstrap(const std::string& engine) {
        std::ofstream(m_folder.path() / std::string(PlekCoreUtils::sim::BootstrapFileName))
            << "BrowserEngineForLogin=" << engine << "\n";
        PlekCoreUtils::sim::setBootstrapDirectory(m_folder.path().string());
    }

    TestFolder m_folder{"browsercontroller"};
    std::shared_ptr<RecordingBrowserView> m_view = std::make_shared<RecordingBrowserView>();
    std::shared_ptr<SimSystemService> m_system = std::make_shared<SimSystemService>();
    std::shared_ptr<RecordingConfigService> m_config = std::make_shared<RecordingConfigService>();
    std::shared_ptr<BrowserController> m_controller;
};

TEST_F(BrowserControllerTest, CreationNeedsTheViewAndTheSystemService) {
    EXPECT_EQ(BrowserController::Create(nullptr, m_system, m_config, nullptr), nullptr);
    EXPECT_EQ(BrowserController::Create(m_view, nullptr, m_config, nullptr), nullptr);
    EXPECT_EQ(m_controller->GetView(), m_view);
    EXPECT_EQ(static_cast<QarnUnified::SSOBrowser&>(*m_controller).getName(), "SSOBrowser");
    EXPECT_EQ(static_cast<QarnUnified::ProviderResetDataCallback&>(*m_controller).getName(),
              "ProviderResetDataCallback");
}

// Each request settles the engine before the view hears it: the caller 4000 asking
// first gets CEF whatever the settings, any other caller the settings' engine; the
// choice is kept whoever asks later, until the user's data is reset.
TEST_F(BrowserControllerTest, TheFirstRequestChoosesTheEngineAndLaterOnesKeepIt) {
    struct Case {
        const char* name;
        const char* bootstrap;
        int firstCaller;
        int firstEngine;
        int laterCaller;
    };
    const Case cases[] = {
        {"caller 4000 first", "EDGE", 4000, 1, 7},
        {"the settings' engine kept for 4000", "EDGE", 7, 3, 4000},
        {"no settings", "", 7, 2, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bootstrap(c.bootstrap);
        m_controller = BrowserController::Create(m_view, m_system, m_config, nullptr);
        Take();
        const std::string engine = "SetBrowserEngine(" + std::to_string(c.firstEngine) + ")";
        EXPECT_EQ(Navigate("https://idp.example/a", c.firstCaller),
                  (std::vector<std::string>{engine, "NavigateTo(https://idp.example/a)"}));
        m_controller->Show(c.laterCaller);
        m_controller->Hide(c.laterCaller);
        Pump();
        EXPECT_EQ(Take(), (std::vector<std::string>{engine, engine}));
    }
}

TEST_F(BrowserControllerTest, TheResetOfTheUsersDataChoosesTheEngineAgainWithTheSettingsOfThen) {
    Navigate("https://idp.example/a");
    Bootstrap("chrome");
    LifeCycle().resetData(nullptr, false);
    Pump();
    Take();
    EXPECT_EQ(Navigate("https://idp.example/b").front(), "SetBrowserEngine(1)");
}

// The origin is what comes before the path, the query or the fragment, without the user
// information; letter case and port stay. The stored list is written only when a new
// origin comes, in byte order, each followed by "+"; an origin that holds a "+" is not
// remembered at all.
TEST_F(BrowserControllerTest, NewOriginsAreStoredInByteOrderEachFollowedByAPlus) {
    Navigate("https://Idp.example:8443/login?code=1#x");
    Navigate("https://Idp.example:8443/other");
    Navigate("https://alice:secret@b.example/path");
    Navigate("https://idp.example:8443");
    Navigate("https://c+d.example/x");
    EXPECT_EQ(m_config->writes, (std::vector<std::wstring>{
                                    L"BrowserCookieUrls=https://Idp.example:8443+",
                                    L"BrowserCookieUrls=https://Idp.example:8443+https://b.example+",
                                    L"BrowserCookieUrls=https://Idp.example:8443+https://b.example+https://"
                                    L"idp.example:8443+",
                                }));
}

// The remembered sites go to the engine chosen in this run only, then the list is
// emptied and stored empty; the addresses given go to every engine.
TEST_F(BrowserControllerTest, DeletingCookiesTakesTheRememberedSitesToTheChosenEngineOnly) {
    Navigate("https://b.example/x");
    Navigate("https://a.example/y");
    m_config->writes.clear();
    m_controller->DeleteCookies({"https://given.example"});
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"DeleteCookiesForEngine(2, https://a.example, https://b.example)",
                                        "DeleteCookies(https://given.example)"}));
    EXPECT_EQ(m_config->writes, (std::vector<std::wstring>{L"BrowserCookieUrls="}));
    m_controller->DeleteCookies({});
    EXPECT_EQ(Take(), (std::vector<std::string>{"DeleteCookies()"}));
}

// After a restart the stored sites are read back, but no engine is chosen yet: none
// receives them, and the list is still emptied.
TEST_F(BrowserControllerTest, DeletingCookiesAfterARestartEmptiesTheStoredListWithoutAnEngine) {
    m_config->values.set(L"BrowserCookieUrls", L"https://a.example+https://b.example+");
    m_controller->DeleteCookies({});
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"DeleteCookiesForEngine(0, https://a.example, https://b.example)",
                                        "DeleteCookies()"}));
    EXPECT_EQ(m_config->writes, (std::vector<std::wstring>{L"BrowserCookieUrls="}));
}

// The reset deletes every cookie, marks the CEF cache and the web view's data folder
// for clean-up and forgets the sites and the engine; the stored list stays.
TEST_F(BrowserControllerTest, TheResetOfTheUsersDataClearsEveryEngineAndKeepsTheStoredList) {
    const TestFolder edgeCache("edgecache");
    const std::filesystem::path& folder = edgeCache.path();
    quelvoutils::sim::setUserFolder(quelvoutils::sim::UserFolder::EdgeCache, folder.string());
    Navigate("https://a.example/x");
    m_config->writes.clear();
    LifeCycle().resetData(nullptr, false);
    EXPECT_TRUE(Take().empty()) << "the reset runs on the UI thread";
    Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"DeleteCookies()"}));
    EXPECT_EQ(CefWrapper::sim::cacheResetMarks(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "cleanup.dat"));
    EXPECT_EQ(m_controller->BrowserEngineInUse(), 0);
    EXPECT_TRUE(m_config->writes.empty());
    EXPECT_EQ(m_config->getConfigValue(L"BrowserCookieUrls")->getValue(), L"https://a.example+");
    m_controller->DeleteCookies({});
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"DeleteCookiesForEngine(0, https://a.example)", "DeleteCookies()"}));
}

// Show and Hide tell every live browser observer in order; the caller 4000's every Show
// runs "ConnectToEcmCommand", its Hide never does.
TEST_F(BrowserControllerTest, ShowAndHideTellTheLiveObserversAndTheCefCallersShowConnects) {
    pluginutils::CommandManager::instance()->addCommand(
        std::make_shared<pluginutils::sim::RecordingCommand>("ConnectToEcmCommand"));
    auto first = std::make_shared<RecordingObserver>();
    auto gone = std::make_shared<RecordingObserver>();
    auto foreign = std::make_shared<NoBrowserObserver>();
    auto last = std::make_shared<RecordingObserver>();
    for (const std::shared_ptr<IObserverObject>& observer :
         {std::shared_ptr<IObserverObject>(first), std::shared_ptr<IObserverObject>(gone),
          std::shared_ptr<IObserverObject>(foreign), std::shared_ptr<IObserverObject>(last)}) {
        m_controller->AddObserver(observer);
    }
    gone.reset();
    for (const auto& request :
         {+[](BrowserController& c) { c.Show(4000); }, +[](BrowserController& c) { c.Show(4000); },
          +[](BrowserController& c) {
              c.Hide(4000);
          }}) {
        request(*m_controller);
    }
    Pump();
    EXPECT_EQ(first->reports, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(last->reports, first->reports);
    const auto runs = pluginutils::sim::commandRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].ran && runs[0].hasContext && runs[0].numberArguments.empty());
}

TEST_F(BrowserControllerTest, TheViewPopsOutWhileSignedInAndComesBackInEveryOtherState) {
    for (const int state : {3, 2, 1, 0}) {
        LifeCycle().reportState(state);
        Pump();
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"SetDisplayMode(false)", "SetDisplayMode(true)",
                                                "SetDisplayMode(false)", "SetDisplayMode(false)"}));
}

TEST_F(BrowserControllerTest, ClosingThePopOutCancelsSingleSignOnAndResetBrowserResetsTheView) {
    m_view->TellCloseRequested();
    m_controller->ResetBrowser();
    EXPECT_EQ(m_system->calls().back(), "LifeCycle.cancelSingleSignOn()");
    EXPECT_EQ(Take(), (std::vector<std::string>{"ResetView"}));
}

// The framework's listener goes to the view as given, an empty one too.
TEST_F(BrowserControllerTest, TheListenerIsHandedToTheView) {
    m_controller->RegisterListener(nullptr);
    m_controller->UnregisterListener();
    Pump();
    EXPECT_EQ(Take(), (std::vector<std::string>{"RegisterListener(null)", "UnregisterListener"}));
}

// A framework call made on a worker thread while the UI thread runs reaches the view on
// the UI thread.
TEST_F(BrowserControllerTest, AWorkersFrameworkCallReachesTheViewOnTheUiThread) {
    std::thread worker([this] { m_controller->NavigateTo("https://a.example/x", 1); });
    Pump();
    worker.join();
    Pump();
    ASSERT_EQ(m_view->threads.size(), 2u);
    EXPECT_EQ(m_view->threads[0], std::this_thread::get_id());
    EXPECT_EQ(m_view->threads[1], std::this_thread::get_id());
}

// The command's "urls" is the address of the caller's list; without it, or with 0,
// nothing is deleted. The controller deletes on the UI thread.
TEST_F(BrowserControllerTest, TheCookieCommandDeletesTheListAtTheAddressItIsGiven) {
    Navigate("https://a.example/x");
    const std::vector<std::string> urls = {"https://x.example", "https://y.example"};
    struct Case {
        const char* name;
        std::function<void(QuelvoSelectionContextStruct&)> fill;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the list",
         [&urls](auto& context) { context.SetValue(L"urls", reinterpret_cast<LONG_PTR>(&urls)); },
         {"DeleteCookiesForEngine(2, https://a.example)",
          "DeleteCookies(https://x.example, https://y.example)"}},
        {"no urls", [](auto&) {}, {}},
        {"0", [](auto& context) { context.SetValue(L"urls", 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto context = std::make_shared<QuelvoSelectionContextStruct>();
        c.fill(*context);
        EXPECT_TRUE(
            pluginutils::CommandManager::instance()->runCommandByName("DeleteBrowserCookie", context));
        Pump();
        EXPECT_EQ(Take(), c.expected);
    }
}

// The framework and the command manager outlive the controller: it takes its reset-data
// registration back and removes its command, leaving a newer controller's registration.
TEST_F(BrowserControllerTest, AControllerThatGoesLeavesNothingWithTheFrameworkOrTheCommands) {
    EXPECT_TRUE(LifeCycle().holdsResetDataCallback());
    auto newer =
        BrowserController::Create(std::make_shared<RecordingBrowserView>(), m_system, m_config, nullptr);
    const std::weak_ptr<BrowserController> older = m_controller;
    m_controller.reset();
    EXPECT_TRUE(older.expired());
    EXPECT_TRUE(LifeCycle().holdsResetDataCallback());
    newer.reset();
    EXPECT_FALSE(LifeCycle().holdsResetDataCallback());
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
    EXPECT_EQ(LifeCycle().stateSubscriberCount(), 0u);
}

// The framework still holds the browser on its own thread, in the middle of a call, when
// the plug-in lets go of it; its last reference goes there. The controller owns the view
// and its windows, so it is destroyed from the UI queue: nothing of it runs on the
// framework's thread.
TEST_F(BrowserControllerTest, AControllerLastHeldByAFrameworkThreadIsDestroyedOnTheUiThread) {
    std::shared_ptr<QarnUnified::SSOBrowser> calling = m_controller;
    m_controller.reset();
    QarnUnified::sim::raiseOnWorkerThread([&calling] { calling.reset(); });
    EXPECT_EQ(pluginutils::sim::registeredCommands().size(), 1u) << "the destructor has not run";
    Pump();
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
    EXPECT_EQ(LifeCycle().stateSubscriberCount(), 0u);
}

TEST_F(BrowserControllerTest, RequestsQueuedForAControllerThatWentDoNothing) {
    m_controller->NavigateTo("https://a.example/x", 1);
    LifeCycle().resetData(nullptr, false);
    m_controller.reset();
    Pump();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(CefWrapper::sim::cacheResetMarks(), 0);
}

}  // namespace
}  // namespace browsertest
