// The browser view: its window and the three browsers, the size and zoom of the browser
// when it is shown, the growth it asks of the hub window, the routing of the
// controller's requests, the pop-out window and the zoom's rescaling at a DPI change.

#include "browser/browserview.h"
#include "browser/focuschangesinkimpl.h"

#include "browserviewtest.h"
#include "oq/vexaapp.h"
#include "pluginutils/windowutils.h"
#include "win32/metrics.h"
#include "win32/sim.h"

namespace browsertest {
namespace {

TEST_F(BrowserViewTest, WithoutTheSignInFrameTheViewMakesNoWindowButTheBrowsers) {
    class OtherParent final : public IVisualWindow {};
    for (const std::shared_ptr<IVisualWindow>& parent :
         {std::shared_ptr<IVisualWindow>(),
          std::shared_ptr<IVisualWindow>(std::make_shared<VexaWindowHandle>(nullptr)),
          std::shared_ptr<IVisualWindow>(std::make_shared<OtherParent>())}) {
        view->Initialize(parent);
    }
    EXPECT_FALSE(view->HasWindow());
    EXPECT_TRUE(Logged(L"BrowserView::Initialize failed because the parentWindow already destroyed"));
    EXPECT_TRUE(Take().empty());
}

// The window (template 20401, "SSO Login") and its host 20403 are made hidden inside the
// frame; each engine then makes its browser in the frame's native window, in the order
// Internet-Explorer-based, CEF, web view.
TEST_F(BrowserViewTest, TheWindowIsMadeInTheFrameAndEachEngineMakesItsBrowser) {
    view->Initialize(frame);
    ASSERT_TRUE(view->HasWindow());
    ASSERT_NE(Host(), nullptr);
    EXPECT_FALSE(Visible(Host()));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"ie.CreateBrowser(parent, host)", "cef.CreateBrowser(parent, host)",
                                        "wv2.CreateBrowser(parent, host)"}));
    EXPECT_EQ(GetParent(ie->GetBrowserWindow()), frameWindow);
    bool titled = false;
    for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(frame->GetHandle())) {
        titled = titled || (element.number == 20401 && element.text == L"SSO Login");
    }
    EXPECT_TRUE(titled);
}

// The size is the engine's preferred one when a side is above 200, else 400 wide and one
// and a half times the width high, at the window's DPI; the hub window is asked to grow
// by what the browser needs beyond its host (300 by 455 at 96 dpi).
TEST_F(BrowserViewTest, TheBrowsersSizeComesFromTheEngineAndTheDpi) {
    struct Case {
        int reportedWidth;
        int reportedHeight;
        int dpi;
        int width;
        int height;
    };
    const Case cases[] = {
        {0, 0, 96, 400, 600},     {0, 0, 144, 600, 900},    {300, 100, 96, 300, 450},
        {201, 201, 96, 201, 201}, {200, 500, 96, 400, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reportedWidth) + "x" + std::to_string(c.reportedHeight) + " at " +
                     std::to_string(c.dpi));
        view = std::make_shared<BrowserView>(&host, logger, hubFake, ie, cef, webView);
        AddObserverAs<ISwitchableWindowObserver>(*view, observer);
        OQ::sim::setDpi(frame->GetHandle(), c.dpi);
        ie->contentWidth = c.reportedWidth;
        ie->contentHeight = c.reportedHeight;
        Ready();
        observer->sizes.clear();
        view->ShowWindow();
        EXPECT_TRUE(Logged(L"Showing Browser Window. Size: " + std::to_wstring(c.width) + L", " +
                           std::to_wstring(c.height) + L". Zoom value: 100"));
        EXPECT_EQ(observer->sizes, (std::vector<std::pair<int, int>>{{c.width - 300, c.height - 455}}));
    }
}

TEST_F(BrowserViewTest, TheSizeOfTheFirstShowIsKeptAfterTheEngineChanged) {
    ie->contentWidth = 500;
    ie->contentHeight = 700;
    Ready();
    view->ShowWindow();
    view->SetBrowserEngine(1);
    view->ShowWindow();
    EXPECT_EQ(observer->sizes, (std::vector<std::pair<int, int>>{{200, 245}, {200, 245}}));
}

// Inside the hub window: the hub window comes back from the notification area, the view
// and its host are shown and the host shows the engine's browser, which gets the focus.
TEST_F(BrowserViewTest, ShownInsideTheHubWindowTheHostShowsTheBrowser) {
    Ready();
    view->ShowWindow();
    EXPECT_EQ(hubFake->restores, 1);
    EXPECT_TRUE(Visible(Host()));
    EXPECT_TRUE(IsWindowVisible(ie->GetBrowserWindow()));
    bool hosted = false;
    for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(Host())) {
        hosted = hosted || element.hosted == ie->GetBrowserWindow();
    }
    EXPECT_TRUE(hosted);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ie.SetFocus(true)", "ie.ShowBrowser(true)"}));
    view->HideWindow();
    EXPECT_FALSE(Visible(Host()));
    EXPECT_FALSE(IsWindowVisible(ie->GetBrowserWindow()));
    EXPECT_EQ(Take(), (std::vector<std::string>{"ie.SetZoom(100)", "ie.ShowBrowser(false)"}));
}

// A zoom outside 50 to 1000 percent becomes 100 before the browser shows; the one read
// goes back to the engine at hide when it is above 25.
TEST_F(BrowserViewTest, TheZoomIsKeptInRangeAndWrittenBackAboveTwentyFive) {
    struct Case {
        unsigned int zoom;
        std::vector<std::string> atShow;
        std::vector<std::string> atHide;
    };
    const Case cases[] = {
        {49, {"ie.SetZoom(100)"}, {"ie.SetZoom(100)"}},
        {1001, {"ie.SetZoom(100)"}, {"ie.SetZoom(100)"}},
        {50, {}, {"ie.SetZoom(50)"}},
        {1000, {}, {"ie.SetZoom(1000)"}},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        ie->zoom = c.zoom;
        view->ShowWindow();
        std::vector<std::string> expected = c.atShow;
        expected.insert(expected.end(), {"ie.SetFocus(true)", "ie.ShowBrowser(true)"});
        EXPECT_EQ(Take(), expected);
        view->HideWindow();
        expected = c.atHide;
        expected.push_back("ie.ShowBrowser(false)");
        EXPECT_EQ(Take(), expected);
    }
}

// Before any show the view has read no zoom (0): hiding leaves the engine's zoom alone.
TEST_F(BrowserViewTest, TheZoomReadAtShowGoesBackOnlyAboveTwentyFive) {
    Ready();
    view->HideWindow();
    EXPECT_EQ(Take(), (std::vector<std::string>{"ie.ShowBrowser(false)"}));  // nothing read yet: 0
}

// Only 1, 2 and 3 name an engine; the cookies of all go to the three in order.
TEST_F(BrowserViewTest, RequestsReachTheEngineTheyName) {
    Ready();
    for (const int engine : {0, 1, 2, 3, 4}) {
        view->DeleteCookiesForEngine(engine, {"https://a.example"});
    }
    view->DeleteCookies({});
    view->RegisterListener(nullptr);
    view->UnregisterListener();
    view->SetBrowserEngine(4);
    view->NavigateTo("https://a.example/x");
    view->ResetView();
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "cef.DeleteCookies(1)", "ie.DeleteCookies(1)", "wv2.DeleteCookies(1)",
                          "ie.DeleteCookies(0)", "cef.DeleteCookies(0)", "wv2.DeleteCookies(0)",
                          "ie.RegisterListener", "cef.RegisterListener", "wv2.RegisterListener",
                          "ie.UnregisterListener", "cef.UnregisterListener", "wv2.UnregisterListener",
                          "ie.NavigateTo(https://a.example/x)", "wv2.ResetView"}));
}

TEST_F(BrowserViewTest, WithoutAnEngineTheRequestsThatNeedOneDoNothing) {
    view->Initialize(frame);
    Take();
    view->ShowWindow();
    view->NavigateTo("https://a.example/x");
    view->ResetView();
    vexaSendMessage(vexaGetDlgItem(frame->GetHandle(), 20401), WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    view->HideWindow();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(std::count(logger->lines.begin(), logger->lines.end(), L"null pointer."), 4);
    EXPECT_TRUE(Logged(L"Warning: mCurrentBrowserEventHandler is null, cannot call ShowBrowser(false)"));
}

// The zoom follows a DPI change in the ratio of the new DPI to the one before it.
TEST_F(BrowserViewTest, ADpiChangeRescalesTheZoomByTheDpiBeforeIt) {
    Ready();
    ie->zoom = 150;
    const HVEXAWND window = vexaGetDlgItem(frame->GetHandle(), 20401);
    vexaSendMessage(window, WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    vexaSendMessage(window, WM_DPICHANGED, MAKEWPARAM(192, 192), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ie.SetZoom(225)", "ie.SetZoom(300)"}));
}

HWND PopOut(BrowserView& view) {
    view.SetDisplayMode(true);
    return view.ExternalWindow();
}

// The pop-out window is made once, hidden while the browser is not on screen, titled
// with the product's name; a mode asked for before the view has its window is forgotten.
TEST_F(BrowserViewTest, PoppingOutMakesOneHiddenWindowUntilTheBrowserShows) {
    view->SetDisplayMode(true);
    EXPECT_TRUE(view->IsExternalWindowAbsent());
    Ready();
    const HWND popout = PopOut(*view);
    view->SetDisplayMode(true);
    ASSERT_NE(popout, nullptr);
    EXPECT_EQ(view->ExternalWindow(), popout);
    EXPECT_FALSE(view->IsExternalWindowAbsent());
    EXPECT_FALSE(IsWindowVisible(popout));
    wchar_t title[64] = {};
    GetWindowTextW(popout, title, 64);
    EXPECT_EQ(std::wstring(title), L"Korvath Quelvo ");
    std::size_t popouts = 0;
    for (const win32::sim::WindowSnapshot& window : win32::sim::windows()) {
        popouts += window.className == L"BrowserWndClass" ? 1 : 0;
    }
    EXPECT_EQ(popouts, 1u);
    view->ShowWindow();
    EXPECT_TRUE(IsWindowVisible(popout));
    EXPECT_EQ(GetParent(ie->GetBrowserWindow()), popout);
    EXPECT_FALSE(Visible(vexaGetDlgItem(frame->GetHandle(), 20401)));
    EXPECT_EQ(hubFake->restores, 0);
}

TEST_F(BrowserViewTest, PoppingOutWhileTheBrowserIsShownShowsThePopOutAtOnce) {
    Ready();
    view->ShowWindow();
    const HWND popout = PopOut(*view);
    EXPECT_TRUE(IsWindowVisible(popout));
    EXPECT_TRUE(IsWindowVisible(ie->GetBrowserWindow()));
}

// The user's close request tells each view observer once, hides the browser and the
// window without destroying it, and gives up the engine's navigation.
TEST_F(BrowserViewTest, ClosingThePopOutHidesItAndAbortsTheNavigation) {
    Ready();
    const HWND popout = PopOut(*view);
    view->ShowWindow();
    Take();
    SendMessageW(popout, WM_CLOSE, 0, 0);
    EXPECT_EQ(closer->closes, 1);
    EXPECT_TRUE(IsWindow(popout));
    EXPECT_FALSE(IsWindowVisible(popout));
    EXPECT_FALSE(IsWindowVisible(ie->GetBrowserWindow()));
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"ie.SetZoom(100)", "ie.ShowBrowser(false)", "ie.AbortNavigation"}));
}

TEST_F(BrowserViewTest, PoppingInDestroysThePopOutAndEndsWithTheBrowserHidden) {
    Ready();
    const HWND popout = PopOut(*view);
    view->ShowWindow();
    view->SetDisplayMode(false);
    EXPECT_FALSE(IsWindow(popout));
    EXPECT_TRUE(view->IsExternalWindowAbsent());
    EXPECT_EQ(GetParent(ie->GetBrowserWindow()), frameWindow);
    EXPECT_FALSE(IsWindowVisible(ie->GetBrowserWindow()));
    SendMessageW(popout, WM_CLOSE, 0, 0);
    EXPECT_EQ(closer->closes, 0);
}

TEST_F(BrowserViewTest, TheViewTakesItsPopOutWindowWithIt) {
    Ready();
    const HWND popout = PopOut(*view);
    view->ShowWindow();
    view.reset();
    EXPECT_FALSE(IsWindow(popout));
    EXPECT_EQ(GetParent(ie->GetBrowserWindow()), frameWindow);
}

// The pop-out window sizes for the browser: frame and caption around it, centred on the
// monitor the user is on and fitted into its work area.
TEST_F(BrowserViewTest, ThePopOutIsPlacedForTheBrowsersSize) {
    Ready();
    const HWND popout = PopOut(*view);
    view->ShowWindow();
    const RECT outer = ExternalBrowserWindow::OuterRectFor(400, 600);
    EXPECT_EQ(outer.right, 400 + 2 * GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(outer.bottom, 600 + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
    const RECT expected = pluginutils::WindowUtils::AdjustWindowPosition(
        pluginutils::WindowUtils::CenterRectOnOccupiedMonitor(outer), 0, 0.98);
    RECT placed;
    GetWindowRect(popout, &placed);
    EXPECT_EQ(placed.left, expected.left);
    EXPECT_EQ(placed.top, expected.top);
    EXPECT_EQ(placed.right, expected.right);
    EXPECT_EQ(placed.bottom, expected.bottom);
    RECT browser;
    GetWindowRect(ie->GetBrowserWindow(), &browser);
    RECT client;
    GetClientRect(popout, &client);
    EXPECT_EQ(browser.right - browser.left, client.right);
    EXPECT_EQ(browser.bottom - browser.top, client.bottom);
}

TEST_F(BrowserViewTest, TheWindowsCreationAndDestructionAreTracedForAutomation) {
    host.setAutomationMode(true);
    Ready();
    vexaSendMessage(vexaGetDlgItem(frame->GetHandle(), 20401), WM_CLOSE, 0, 0);
    EXPECT_EQ(vexaGetDlgItem(frame->GetHandle(), 20401), nullptr);
    bool created = false;
    bool destroyed = false;
    for (const host::sim::LogLine& line : host.logLines()) {
        created = created || line.text == L"[Quelvo]-[UI_DISPLAY]-[WINDOW_ON]-[20401]-[Browser view created]";
        destroyed =
            destroyed || line.text == L"[Quelvo]-[UI_DISPLAY]-[WINDOW_OFF]-[20401]-[Browser view destroyed]";
    }
    EXPECT_TRUE(created);
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace browsertest

namespace browsertest {
namespace {

// The web view's focus sink asks the view's host control which control takes the focus
// it gained or lost, on the UI thread, and that control gets it; without a host nothing
// happens.
TEST_F(BrowserViewTest, TheWebViewsFocusGoesToTheControlTheHostNames) {
    Ready();
    view->ShowWindow();
    view->Enable();
    OQ::CVexaApp* app = vexaGetApp20190619(Host());
    ASSERT_NE(app, nullptr);
    app->SetFocus(nullptr);
    for (auto notice : {&FocusChangeSinkImpl::OnFocusGained, &FocusChangeSinkImpl::OnFocusLost}) {
        app->SetFocus(nullptr);
        const auto sink = std::make_shared<FocusChangeSinkImpl>(Host());
        ((*sink).*notice)();
        EXPECT_EQ(app->GetFocus(), nullptr) << "the hand-over waits for the UI thread";
        win32::sim::pump();
        EXPECT_EQ(app->GetFocus(), Host());
    }
    app->SetFocus(nullptr);
    const auto hostless = std::make_shared<FocusChangeSinkImpl>(nullptr);
    hostless->OnFocusGained();
    win32::sim::pump();
    EXPECT_EQ(app->GetFocus(), nullptr);
}

}  // namespace
}  // namespace browsertest
