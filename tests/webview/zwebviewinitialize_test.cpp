// A web view's initialisation over the in-process back end: the runtime's statuses and
// the installer's results, the failures the handler hears, the browser's making and its
// report.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testconfig.h"
#include "webview/zwebview.h"
#include "webviewtest.h"
#include "win32/sim.h"

namespace webviewtest {
namespace {

using Completion = RecordingInitializeHandler::Completion;

// A back end that makes everything but what the member names.
BackEndScript Without(bool BackEndScript::*object) {
    BackEndScript script;
    // The pointer to member lets a table row name the one object to leave out:
    // Without(&BackEndScript::context) changes context and keeps the other defaults.
    script.*object = false;
    return script;
}

class ZWebViewInitializeTest : public WebViewTest {
protected:
    // Initialises a new view (the runtime examined) and delivers the creation report when
    // there is one.
    std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> InitializeExamined(std::wstring initialUrl = {}) {
        auto view = MakeView();
        auto config = webviewtest::NewConfig();
        config->skipRuntimeCheck = false;
        config->installRuntimeAutomatically = true;
        config->runtimeDownloadLink = L"https://runtime.invalid/setup";
        config->initialUrl = std::move(initialUrl);
        config->cacheFolder = L"/data/cache";
        view->Initialize(std::move(config), m_handler);
        // The result is ignored on purpose: in the failing cases no browser was made, so there is
        // no creation to report.
        m_proxy->ReportCreated();
        return view;
    }
    std::size_t RuntimeChecks() const {
        // Counts the checks of the newest installer, and gives 0 when none was made, so it can be
        // read after a chain that ended early.
        return m_proxy->installersMade.empty() ? 0 : m_proxy->installersMade.back()->checks.size();
    }
};

TEST_F(ZWebViewInitializeTest, TheConfigurationReachesTheSettingsAndTheInstallerIsMadeFromTheCacheFolder) {
    auto view = MakeView();
    // The fields are set by position, so a reordering of WebViewConfig would put values in the
    // wrong places. The comparison of the joined settings below would show it, as the texts differ
    // from each other.
    auto config = std::make_unique<zwv::WebViewConfig>(
        zwv::WebViewConfig{true, L"https://runtime.invalid/setup", L"https://idp.example", L"/data/cache",
                           L"", L"/data/user", true, L"en-US", L"--edge-webview-unique-window-class"});
    view->Initialize(std::move(config), m_handler);
    ASSERT_EQ(m_proxy->settingsMade.size(), 1u);
    const FakeSettings& settings = *m_proxy->settingsMade[0];
    EXPECT_TRUE(settings.install);
    EXPECT_TRUE(settings.skip);
    EXPECT_EQ(*settings.downloadLink + L"|" + *settings.initialUrl + L"|" + *settings.cacheFolder + L"|" +
                  *settings.extraText + L"|" + *settings.userDataFolder + L"|" + *settings.language + L"|" +
                  *settings.browserArguments,
              L"https://runtime.invalid/setup|https://idp.example|/data/cache||/data/user|en-US|"
              L"--edge-webview-unique-window-class");
    EXPECT_EQ(m_proxy->installerFolders, std::vector<std::wstring>{L"/data/cache"});
    // The installer is made even though the runtime check is to be skipped; it is just not asked
    // for anything.
    EXPECT_TRUE(m_proxy->installersMade[0]->checks.empty());
    ASSERT_EQ(m_proxy->creations.size(), 1u);
    const wv2::Placement& placement = m_proxy->creations[0].placement;
    // The first eight bytes must be 0xFF and the rest zero. The index is written with a failure,
    // as the values alone would not tell which byte differs.
    for (std::size_t i = 0; i < placement.bytes.size(); ++i) {
        EXPECT_EQ(placement.bytes[i], i < 8 ? 0xFF : 0x00) << i;
    }
    EXPECT_FALSE(m_proxy->creations[0].placementFlag);
    EXPECT_EQ(m_proxy->creations[0].parent, m_parent);
}

TEST_F(ZWebViewInitializeTest, TheRuntimesStatusesAndTheInstallersResultDecideTheOutcome) {
    struct Case {
        const char* name;
        // The answers that successive runtime checks get, taken in order from the front.
        std::vector<int> statuses;
        int installResult;
        bool runtimeUsable;
        bool browserMade;
        std::size_t checks;
        std::vector<Completion> completions;
    };
    // Status 0 goes on to the browser, -1 ends with a report, and -4 leaves the decision to the
    // install result, where -8 lets the browser be made and 0 does not. Other statuses lead to
    // another check, up to three: {7, 0} succeeds on the second, while {7, 3, 7, 0} gives up after
    // the third and does not get to its 0. In the last row the check succeeds but the runtime is
    // not usable.
    const std::vector<Case> cases = {
        {"ready", {0}, -8, true, true, 1, {}},
        {"missing", {-1}, -8, true, false, 1, {{-1, "WebView2 runtime has not been installed."}}},
        {"installed", {-4}, -8, true, true, 1, {}},
        {"install failed", {-4}, 0, true, false, 1, {{-1, "failed to install WebView2 runtime."}}},
        {"unknown then ready", {7, 0}, -8, true, true, 2, {}},
        {"unknown three times", {7, 3, 7, 0}, -8, true, false, 3, {{-1, "failed to run runtime installer."}}},
        {"not usable", {0}, -8, false, false, 1, {{-1, "Please install WebView2 runtime manually."}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        *m_script = BackEndScript{test.statuses, test.installResult, test.runtimeUsable};
        // The proxy lives through the whole loop, so its browsers are cleared and a new handler is
        // set for each row. The list of installers keeps growing, which is why the newest one is
        // examined.
        m_proxy->browsers.clear();
        m_handler = std::make_shared<RecordingInitializeHandler>();
        const auto view = InitializeExamined();
        EXPECT_EQ(m_proxy->browsers.size(), test.browserMade ? 1u : 0u);
        EXPECT_EQ(RuntimeChecks(), test.checks);
        EXPECT_EQ(m_handler->completions, test.completions);
        // One true entry is expected where a browser was made, and an empty list otherwise.
        EXPECT_EQ(m_handler->initialized, std::vector<bool>(test.browserMade ? 1 : 0, true));
        EXPECT_TRUE(m_proxy->installersMade.back()->checks.front().installAutomatically);
        EXPECT_EQ(m_proxy->installersMade.back()->checks.front().downloadLink,
                  L"https://runtime.invalid/setup");
    }
}

TEST_F(ZWebViewInitializeTest, AMissingRuntimeShowsOneBoxFromTheUiQueueAlsoWhenTheHandlerIsGone) {
    std::vector<std::function<void()>> queued;
    // The poster stores the steps instead of running them. That makes it visible that the box is
    // queued for the UI thread and not shown from inside Initialize.
    zwv::SetUiThreadPoster([&queued](std::function<void()> step) { queued.push_back(std::move(step)); });
    m_script->statuses = {-1};
    const auto view = MakeView();
    auto config = webviewtest::NewConfig();
    // The weak pointer is empty, so no handler can hear of the failure; the box must come all the
    // same.
    view->Initialize(std::move(config), std::weak_ptr<zwv::InitializeHandler>());
    EXPECT_TRUE(win32::sim::messageBoxes().empty());
    ASSERT_EQ(queued.size(), 1u);
    // Running the stored step stands for the UI thread reaching it, and the box appears now.
    queued.front()();
    const auto boxes = win32::sim::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, L"WebView Runtime not installed");
    EXPECT_EQ(boxes[0].caption, L"WebView Runtime Installation status");
    EXPECT_EQ(boxes[0].type, 0u);
    EXPECT_TRUE(m_proxy->browsers.empty());
}

TEST_F(ZWebViewInitializeTest, WhatTheBackEndCannotMakeEndsTheChainWithACheckLineOrAReport) {
    struct Case {
        const char* name;
        BackEndScript script;
        std::vector<std::string> lines;
        std::vector<Completion> completions;
    };
    // A missing object ends the chain in one of two ways, and no row has both: a check line that
    // the handler does not hear of, or a report to the handler. Of these four, the missing context
    // is the one that is reported.
    const std::vector<Case> cases = {
        {"no settings", Without(&BackEndScript::settings), {"CHECK failure: settings\n"}, {}},
        {"no installer", Without(&BackEndScript::installer), {"CHECK failure: installer\n"}, {}},
        {"no context",
         Without(&BackEndScript::context),
         {},
         {{-1, "failed to initialize WebView2 runtime."}}},
        {"no installer in the context",
         Without(&BackEndScript::contextInstaller),
         {"CHECK failure: installer\n"},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        *m_script = test.script;
        // A new handler for each row, so completions of an earlier row are not counted again.
        m_handler = std::make_shared<RecordingInitializeHandler>();
        const auto view = InitializeExamined();
        EXPECT_EQ(TakeCheckLines(), test.lines);
        EXPECT_EQ(m_handler->completions, test.completions);
        EXPECT_TRUE(m_proxy->browsers.empty());
    }
}

TEST_F(ZWebViewInitializeTest, WithoutAnApplicationOrAConfigurationNothingStarts) {
    const auto view = MakeView();
    view->Initialize(nullptr, m_handler);
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{"CHECK failure: s_app && cfg\n"});
    // The application and the configuration are tested in a single condition. The line is
    // therefore the same in both cases, although here the configuration is present.
    zwv::SetWebViewApp(nullptr);
    view->Initialize(webviewtest::NewConfig(), m_handler);
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{"CHECK failure: s_app && cfg\n"});
    EXPECT_TRUE(m_proxy->settingsMade.empty());
}

TEST_F(ZWebViewInitializeTest, TheInitialUrlIsNavigatedToOnceTheBrowserIsReportedAndAnEmptyOneIsNot) {
    const auto view = MakeView();
    ASSERT_TRUE(Initialize(*view, L"https://idp.example/start"));
    const auto navigations = Browser().OfKind(wv2::kNavigateKind);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(*std::dynamic_pointer_cast<wv2::NavigateAction>(navigations[0])->Part<0>(),
              L"https://idp.example/start");
    EXPECT_EQ(m_handler->initialized, std::vector<bool>{true});

    const auto second = MakeView();
    // Without an address the view stays where it is. Browser() now means the second view's
    // browser, so the navigation of the first does not disturb the count.
    ASSERT_TRUE(Initialize(*second));
    EXPECT_TRUE(Browser().OfKind(wv2::kNavigateKind).empty());
}

TEST_F(ZWebViewInitializeTest, AReportAfterTheViewWentNavigatesNowhereAndGivesTheHandlerNoView) {
    auto view = MakeView();
    auto config = webviewtest::NewConfig();
    config->skipRuntimeCheck = true;
    config->initialUrl = L"https://idp.example/start";
    // The browser has been made but has not reported itself yet. The view is destroyed in this
    // gap, which is the order of events under test.
    view->Initialize(std::move(config), m_handler);
    const std::shared_ptr<FakeBrowser> browser = m_proxy->browsers.back();
    view.reset();
    EXPECT_EQ(browser->closes, 1);
    // The report is still delivered, and the handler, which the test keeps alive, still hears it.
    // It finds no view, recorded as false, and the initial address is not navigated to.
    ASSERT_TRUE(m_proxy->ReportCreated());
    EXPECT_TRUE(browser->OfKind(wv2::kNavigateKind).empty());
    EXPECT_EQ(m_handler->initialized, std::vector<bool>{false});
}

TEST_F(ZWebViewInitializeTest, ASinkListedBeforeTheBrowserIsRegisteredOnceWhenTheBrowserIsReported) {
    const auto view = MakeView();
    view->AddListener(std::make_shared<NavigationAndFocusSink>());
    // The sink goes into the list although registering it fails for want of a browser, which costs
    // one check line.
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{"CHECK failure: browser_\n"});
    ASSERT_TRUE(Initialize(*view));
    // The report makes up for the early registration: two actions, one for each interface of the
    // sink. A sink registered twice would give four.
    EXPECT_EQ(Browser().OfKind(wv2::kAddObserverKind).size(), 2u);
    EXPECT_NE(Browser().Last<wv2::AddNavigationObserverAction>(wv2::kAddObserverKind), nullptr);
    EXPECT_NE(Browser().Last<wv2::AddFocusObserverAction>(wv2::kAddObserverKind), nullptr);
}

TEST_F(ZWebViewInitializeTest, ASecondInitialisationClosesTheFirstBrowser) {
    const auto view = InitializedView();
    const std::shared_ptr<FakeBrowser> first = m_proxy->browsers.back();
    ASSERT_TRUE(Initialize(*view));
    // The view holds one browser at a time, so the old one is closed once, while the proxy has
    // made two in total.
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(m_proxy->browsers.size(), 2u);
}

}  // namespace
}  // namespace webviewtest
