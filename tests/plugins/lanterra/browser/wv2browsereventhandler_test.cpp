// The web-view engine over the web-view client library and the back end's stand-in,
// loaded as the plug-in loads it: the web view made on the first navigation, the parked
// address, the configuration it is given, the results reported with the page's markup,
// the reload, the abort report, the focus and the tear-down with its marker.

#include "browser/wv2browsereventhandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "browser/navigationsinkimpl.h"
#include "host/sim.h"
#include "netutils/loopbackserver.h"
#include "netutils/sim.h"
#include "plekcoreutils/sim.h"
#include "plekcoreutils/threadpoolsim.h"
#include "qarn/sim.h"
#include "quelvoutils/sim.h"
#include "quelvoutils/stringutils.h"
#include "recordinglistener.h"
#include "support/poolsettle.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "webview/zwebviewapp.h"
#include "webviewbackend/sim.h"
#include "win32/sim.h"

namespace browsertest {
namespace {

namespace fs = std::filesystem;
namespace backend = webviewbackend::sim;
using qarn::netutils::sim::Reply;

// The listener that also notes on which thread each report came.
class ThreadNotingListener final : public QarnUnified::SSOBrowserListener {
public:
    void OnNavigationResult(QarnUnified::NavigationResultEnum::NavigationResult result, std::string_view url,
                            std::string_view) override {
        pages.push_back({static_cast<int>(result), std::string(url), {}});
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<ReportedPage> pages;
    std::vector<std::thread::id> threads;
};

// A folder name of the test's own, so that tests run side by side keep apart.
std::string TestFolderName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

class Wv2BrowserEventHandlerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        backend::reset();
        m_dataFolder = fs::path(testing::TempDir()) / ("wv2engine-" + TestFolderName());
        fs::remove_all(m_dataFolder);
        fs::create_directories(m_dataFolder);
        quelvoutils::sim::setUserFolder(quelvoutils::sim::UserFolder::EdgeCache, m_dataFolder.string() + "/");
        m_parent = m_windows.Create(0, 0, 600, 800);
        m_server.answer("/start", Reply(200, "<html>start</html>"));
        m_server.answer("/next", Reply(200, "<html>next</html>"));
        m_server.answer("/missing", Reply(404, "<html>gone</html>"));
    }
    void TearDown() override {
        m_engine.reset();
        Settle();
        zwv::SetWebViewApp(nullptr);
        zwv::SetUiThreadPoster(nullptr);
        backend::reset();
        PlekCoreUtils::sim::reset();
        fs::remove_all(m_dataFolder);
        SimDesktopTest::TearDown();
    }

    // An engine with its windows, the configuration service given or not, and the
    // listener registered.
    void MakeEngine(bool withServices = true) {
        m_engine = std::make_shared<Wv2BrowserEventHandler>(&m_host, withServices ? &m_services : nullptr);
        m_engine->CreateBrowser(m_parent, nullptr);
        m_engine->RegisterListener(m_listener);
    }
    void Config(const std::wstring& key, const std::wstring& value) { m_services.config()->set(key, value); }
    std::string Url(const std::string& path) const { return m_server.url(path); }
    static void Settle() { SettlePoolAndUiQueue(); }
    static backend::BrowserState Browser() { return backend::browsers().back(); }
    static backend::ContextSettings Context() { return backend::contexts().back(); }
    // The first navigation, with pages on the pool: the browser reported, the page
    // loaded and its markup asked for, which waits on the pool.
    void LoadUntilTheMarkupIsFetched(const std::string& path) {
        backend::setDelivery(backend::Delivery::Pool);
        m_engine->NavigateTo(Url(path));
        win32::sim::pump();
        ASSERT_TRUE(PlekCoreUtils::sim::runNextPoolTask());
        win32::sim::pump();
        ASSERT_EQ(m_engine->PendingHandlers(), 2u);  // the initialisation and the fetch
    }
    bool Marked() const { return fs::exists(m_dataFolder / "cleanup.dat"); }

    qarn::netutils::sim::LoopbackServer m_server;
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HWND m_parent = nullptr;
    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_services;
    fs::path m_dataFolder;
    std::shared_ptr<RecordingListener> m_listener = std::make_shared<RecordingListener>();
    std::shared_ptr<Wv2BrowserEventHandler> m_engine;
};

// The web view is made by the first navigation, whose address only travels as the
// initial one; the navigations before the web view is initialised are parked, and only
// the last of them is navigated to, once.
TEST_F(Wv2BrowserEventHandlerTest, TheFirstAddressIsTheInitialOneAndTheLastParkedOneIsNavigatedToOnce) {
    MakeEngine();
    m_engine->NavigateTo(Url("/start"));
    ASSERT_TRUE(m_engine->WebView());
    EXPECT_EQ(Context().initialUrl, quelvoutils::toWideString(Url("/start")));
    m_engine->NavigateTo(Url("/missing"));
    m_engine->NavigateTo(Url("/next"));
    EXPECT_TRUE(Browser().navigations.empty()) << "nothing before the browser is reported";
    Settle();
    const std::vector<std::wstring> expected{quelvoutils::toWideString(Url("/start")),
                                             quelvoutils::toWideString(Url("/next"))};
    EXPECT_EQ(Browser().navigations, expected);
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{0, Url("/start"), "<html>start</html>"},
                                                            {0, Url("/next"), "<html>next</html>"}}));
    EXPECT_FALSE(Browser().settingOn) << "the visited setting is turned off once initialised";
    m_engine->NavigateTo(Url("/missing"));
    Settle();
    EXPECT_EQ(Browser().navigations.size(), 3u);
    EXPECT_EQ(m_listener->pages.back(), (ReportedPage{1, Url("/missing"), "<html>gone</html>"}));
}

TEST_F(Wv2BrowserEventHandlerTest, AnEmptyFirstAddressMakesTheWebViewWithoutANavigation) {
    MakeEngine();
    m_engine->NavigateTo("");
    Settle();
    EXPECT_TRUE(Browser().reported);
    EXPECT_TRUE(Browser().navigations.empty());
}

// Every completed navigation, whatever its result, is followed by the user-name focus.
TEST_F(Wv2BrowserEventHandlerTest, EveryCompletedNavigationRunsTheUserNameFocusScript) {
    MakeEngine();
    m_engine->NavigateTo(Url("/start"));
    Settle();
    m_engine->NavigateTo(Url("/missing"));
    Settle();
    std::size_t focusScripts = 0;
    for (const std::wstring& script : Browser().scripts) {
        focusScripts += script == NavigationSinkImpl::kFocusUserNameScript ? 1 : 0;
    }
    EXPECT_EQ(focusScripts, 2u);
}

TEST_F(Wv2BrowserEventHandlerTest, AForcedReloadHappensOnTheFirstShownRequestOnly) {
    Config(L"SSOForceReload", L"true");
    MakeEngine();
    m_engine->NavigateTo(Url("/start"));
    Settle();
    m_engine->ShowBrowser(true);
    m_engine->ShowBrowser(false);
    m_engine->ShowBrowser(true);
    EXPECT_EQ(Browser().reloads, 1u);
    EXPECT_TRUE(Browser().shown);
}

TEST_F(Wv2BrowserEventHandlerTest, AShownRequestReloadsNothingUnlessConfigured) {
    MakeEngine();
    m_engine->ShowBrowser(true);
    m_engine->NavigateTo(Url("/start"));
    Settle();
    m_engine->ShowBrowser(true);
    EXPECT_EQ(Browser().reloads, 0u);
}

// What the configuration and the bootstrap file give the web view.
struct ConfigCase {
    const char* name;
    std::vector<std::pair<std::wstring, std::wstring>> config;
    std::string bootstrap;  // the bootstrap file's "DisableEdgeWebViewUniqueWindowClass"
    bool services = true;
    std::wstring arguments = L"--edge-webview-unique-window-class";
    bool skipRuntimeCheck = true;
    std::wstring downloadLink = L"https://webview-runtime.invalid/download";
    bool installAutomatically = false;
};

class Wv2ConfigurationTest : public Wv2BrowserEventHandlerTest,
                             public testing::WithParamInterface<ConfigCase> {};

TEST_P(Wv2ConfigurationTest, TheWebViewIsGivenWhatTheConfigurationSays) {
    const ConfigCase& test = GetParam();
    for (const auto& [key, value] : test.config) {
        Config(key, value);
    }
    const fs::path bootstrap = m_dataFolder / "bootstrap";
    fs::create_directories(bootstrap);
    if (!test.bootstrap.empty()) {
        std::ofstream(bootstrap / "bootstrap.properties")
            << "DisableEdgeWebViewUniqueWindowClass=" << test.bootstrap << "\n";
    }
    PlekCoreUtils::sim::setBootstrapDirectory(bootstrap.string());
    MakeEngine(test.services);
    m_engine->NavigateTo(Url("/start"));
    const backend::ContextSettings settings = Context();
    EXPECT_EQ(settings.browserArguments, test.arguments);
    EXPECT_EQ(settings.skipRuntimeCheck, test.skipRuntimeCheck);
    EXPECT_EQ(settings.downloadLink, test.downloadLink);
    EXPECT_EQ(settings.installRuntimeAutomatically, test.installAutomatically);
    EXPECT_EQ(settings.cacheFolder, m_dataFolder.wstring() + L"/");
    EXPECT_EQ(settings.userDataFolder, settings.cacheFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wv2ConfigurationTest,
    testing::Values(
        ConfigCase{
            "ConfigFalseOverFileTrueAdds", {{L"DisableEdgeWebViewUniqueWindowClass", L"false"}}, "TRUE"},
        ConfigCase{"FileTrueOmits", {}, "TRUE", true, L""},
        ConfigCase{"ConfigTrueOmits", {{L"DisableEdgeWebViewUniqueWindowClass", L"True"}}, "", true, L""},
        ConfigCase{"NeitherAdds", {}, ""},
        ConfigCase{"CustomTabEdgeChecksTheRuntime",
                   {{L"BrowserEngineForCustomTab", L"Edge"}, {L"BrowserEngineForLogin", L"IE"}},
                   "",
                   true,
                   L"--edge-webview-unique-window-class",
                   false},
        ConfigCase{"LoginEdgeChecksTheRuntimeAndInstalls",
                   {{L"BrowserEngineForLogin", L"edge"},
                    {L"InstallEdgeRuntimeAutomatically", L"true"},
                    {L"EdgeRuntimeDownloadLink", L"https://downloads.example/runtime"}},
                   "",
                   true,
                   L"--edge-webview-unique-window-class",
                   false,
                   L"https://downloads.example/runtime",
                   true},
        ConfigCase{"ALinkNotOverHttpsIsNotHandedOn",
                   {{L"EdgeRuntimeDownloadLink", L"http://downloads.example/runtime"}},
                   ""},
        ConfigCase{"WithoutServicesNothingIsRead",
                   {{L"BrowserEngineForLogin", L"EDGE"}, {L"DisableEdgeWebViewUniqueWindowClass", L"TRUE"}},
                   "TRUE",
                   false,
                   L"--edge-webview-unique-window-class",
                   true,
                   L""}),
    [](const testing::TestParamInfo<ConfigCase>& param) { return std::string(param.param.name); });

// The mapping of the completed navigations, the offline new-tab page by the status of
// the one before it.
TEST(Wv2NavigationSink, EachCompletionIsMappedWithTheStatusBeforeIt) {
    std::vector<int> results;
    auto sink = std::make_shared<NavigationSinkImpl>(
        nullptr, std::weak_ptr<zwv::ZWebView>(),
        [&results](QarnUnified::NavigationResultEnum::NavigationResult result, const qarn::SecureString&) {
            results.push_back(result);
        });
    const std::wstring offline = L"chrome-search://local-ntp/local-ntp.html";
    const std::pair<std::wstring, long> completions[] = {
        {L"https://a.example/", 5},   {offline, 0},
        {L"https://a.example/", 200}, {offline, 0},
        {L"https://a.example/", 7},   {L"https://a.example/", 18},
        {L"https://a.example/", 19},  {L"https://a.example/", 503}};
    for (const auto& [url, status] : completions) {
        sink->on_NavigationCompleted(1, url, status);
    }
    EXPECT_TRUE(results.empty()) << "completions are handled on the UI thread";
    win32::sim::pump();
    EXPECT_EQ(results, (std::vector<int>{5, 4, 0, 3, 5, 5, 3, 2}));
}

// Closing the pop-out reports the page whose markup is still being fetched, once, and
// without its markup; a successful page is not reported then; with no fetch pending
// the failure has no address.
TEST_F(Wv2BrowserEventHandlerTest, AnAbortReportsThePendingFetchOnceAndAFailureWithoutOne) {
    MakeEngine();
    m_engine->AbortNavigation();
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{3, "", ""}}));
    m_listener->pages.clear();
    LoadUntilTheMarkupIsFetched("/missing");
    m_engine->AbortNavigation();
    m_engine->AbortNavigation();
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{1, Url("/missing"), ""}}));
    Settle();
    EXPECT_EQ(m_listener->pages.size(), 1u) << "the fetched markup reports nothing more";
    m_engine->AbortNavigation();
    EXPECT_EQ(m_listener->pages.back(), (ReportedPage{3, "", ""}));
}

TEST_F(Wv2BrowserEventHandlerTest, AnAbortWhileASuccessfulPageIsFetchedReportsNothing) {
    MakeEngine();
    LoadUntilTheMarkupIsFetched("/start");
    m_engine->AbortNavigation();
    EXPECT_TRUE(m_listener->pages.empty());
    Settle();
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{0, Url("/start"), "<html>start</html>"}}));
}

// Every handler leaves the pending list once it has reported.
TEST_F(Wv2BrowserEventHandlerTest, AThousandNavigationsLeaveThePendingListBounded) {
    MakeEngine();
    m_engine->NavigateTo(Url("/start"));
    Settle();
    for (int i = 0; i < 1000; ++i) {
        m_engine->NavigateTo(Url(i % 2 == 0 ? "/next" : "/missing"));
        Settle();
    }
    EXPECT_EQ(m_listener->pages.size(), 1001u);
    EXPECT_LE(m_engine->PendingHandlers(), 1u);
}

TEST_F(Wv2BrowserEventHandlerTest, ParkedNavigationsThatNeverStartLeaveThePendingList) {
    MakeEngine();
    m_engine->NavigateTo(Url("/start"));
    for (int i = 0; i < 1000; ++i) {
        m_engine->NavigateTo(Url("/next"));
    }
    EXPECT_EQ(m_engine->PendingHandlers(), 2u);
}

// The tear-down writes the marker also when there never was a web view; a later
// navigation makes a new web view, whose initialisation deletes the marked folder.
TEST_F(Wv2BrowserEventHandlerTest, ResetViewMarksTheDataFolderAndTheNextWebViewStartsClean) {
    MakeEngine();
    m_engine->ResetView();
    EXPECT_TRUE(Marked());
    std::ofstream(m_dataFolder / "Cookies") << "session";
    m_engine->NavigateTo(Url("/start"));
    EXPECT_FALSE(fs::exists(m_dataFolder / "Cookies"));
    Settle();
    fs::create_directories(m_dataFolder);  // as the browser makes its data folder again
    m_engine->ResetView();
    EXPECT_FALSE(m_engine->WebView());
    EXPECT_EQ(m_engine->PendingHandlers(), 0u);
    EXPECT_TRUE(Browser().closed);
    EXPECT_EQ(Browser().sinks, (std::array<std::size_t, 4>{}));
    EXPECT_TRUE(Marked());
}

TEST_F(Wv2BrowserEventHandlerTest, TheDestructorMarksTheDataFolder) {
    MakeEngine();
    m_engine.reset();
    EXPECT_TRUE(Marked());
}

TEST_F(Wv2BrowserEventHandlerTest, TheWebViewTakesTheFocusWhateverIsAsked) {
    MakeEngine();
    m_engine->SetFocus(false);
    m_engine->NavigateTo(Url("/start"));
    Settle();
    m_engine->SetFocus(false);
    EXPECT_TRUE(Browser().focused);
}

TEST_F(Wv2BrowserEventHandlerTest, WithoutAWebViewTheQueriesGiveTheirDefaults) {
    MakeEngine();
    unsigned int zoom = 0;
    m_engine->GetZoom(&zoom);
    int width = 1;
    int height = 1;
    m_engine->GetContentSize(&width, &height);
    EXPECT_EQ(zoom, 100u);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(m_engine->GetBrowserWindow(), nullptr);
    m_engine->NavigateTo(Url("/start"));
    Settle();
    m_engine->SetZoom(150);
    m_engine->GetZoom(&zoom);
    EXPECT_EQ(zoom, 150u);
    EXPECT_EQ(m_engine->GetBrowserWindow(), Browser().window);
}

// A runtime that is missing fails the initialisation: the navigation that was waiting
// is reported as failed, once; the box is shown from the UI queue.
TEST_F(Wv2BrowserEventHandlerTest, AFailedInitialisationReportsTheWaitingNavigationOnce) {
    Config(L"BrowserEngineForLogin", L"EDGE");
    backend::scriptRuntime({-1});
    MakeEngine();
    m_engine->NavigateTo(Url("/start"));
    m_engine->NavigateTo(Url("/next"));
    EXPECT_TRUE(win32::sim::messageBoxes().empty());
    Settle();
    EXPECT_EQ(m_listener->pages, (std::vector<ReportedPage>{{3, Url("/next"), ""}}));
    EXPECT_EQ(win32::sim::messageBoxes().size(), 1u);
    EXPECT_TRUE(backend::browsers().empty());
}

// With pages delivered from the back end's thread, the report reaches the listener on
// the UI thread.
TEST_F(Wv2BrowserEventHandlerTest, ABackEndThreadsReportReachesTheListenerOnTheUiThread) {
    auto listener = std::make_shared<ThreadNotingListener>();
    MakeEngine();
    m_engine->RegisterListener(listener);
    backend::setDelivery(backend::Delivery::Pool);
    m_engine->NavigateTo(Url("/start"));
    Settle();
    ASSERT_EQ(listener->pages.size(), 1u);
    EXPECT_EQ(listener->threads.front(), std::this_thread::get_id());
}

}  // namespace
}  // namespace browsertest
