/*
 * Shows one of three browser engines, either inside the plug-in's own window or in a separate
 * pop-out window. Initialize creates the view's window and all engines; SetBrowserEngine then
 * picks the current one, which navigation and showing need, while the listener and DeleteCookies
 * go to all three. SetDisplayMode moves the engine's native window between the two places, and
 * from then on the existence of the pop-out window decides which path showing and hiding take.
 * Closing the pop-out window by hand is reported to the view's observers.
 */
#include "browser/browserview.h"

#include "browser/browserengine.h"
#include "browser/browsereventhandler.h"
#include "browser/browserurls.h"
#include "browser/cefbrowsereventhandler.h"
#include "browser/ibrowserviewobserver.h"
#include "browser/wv2browsereventhandler.h"
#include "com/bstrholder.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "oq/vexaapp.h"
#include "pluginresources/iconsutils.h"
#include "pluginutils/scopedlogger.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/stringutils.h"
#include "signin/iswitchablewindowobserver.h"
#include "signin/vexawindowhandle.h"
#include "signin/viewwindow.h"
#include "win32/window.h"

namespace {

constexpr UINT kTemplate = 20401;
constexpr int kBrowserHost = 20403;
constexpr UINT kAutomationSSOLogin = 35775;
constexpr UINT kHostWindowMessage = WM_USER + 100;
// With these flags the zeros that SetPlace passes as position and size are ignored, and only the
// visibility changes.
constexpr UINT kShowInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr UINT kHideInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW;
constexpr wchar_t kWindowText[] = L"SSO Login";
constexpr wchar_t kMainIcon[] = L"MainIcon";

// "[Quelvo]-[UI_DISPLAY]-[KIND]-[20401]-[TEXT]".
std::wstring DisplayLine(const wchar_t* kind, UINT element, const wchar_t* text) {
    return std::wstring(L"[Quelvo]-[UI_DISPLAY]-[") + kind + L"]-[" + std::to_wstring(element) + L"]-[" +
           text + L"]";
}

void SetPlace(HVEXAWND window, UINT flags) {
    if (window != nullptr) {
        vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, flags);
    }
}

// A null browser is sent when the view is hidden or popped out, the native window when it is shown
// inside.
void HandBrowserToHost(HVEXAWND host, HWND browser) {
    if (host != nullptr) {
        vexaSendMessage(host, kHostWindowMessage, reinterpret_cast<WPARAM>(browser), 0);
    }
}

// "{left:L top:T right:R bottom:B}, window size: WxH" of a native window.
std::wstring PlaceText(HWND window) {
    // Stays all zero when GetWindowRect fails, as for a null window; the log then shows a size of
    // 0x0.
    RECT rect{};
    GetWindowRect(window, &rect);
    return L"{left:" + std::to_wstring(rect.left) + L" top:" + std::to_wstring(rect.top) + L" right:" +
           std::to_wstring(rect.right) + L" bottom:" + std::to_wstring(rect.bottom) + L"}, window size: " +
           std::to_wstring(rect.right - rect.left) + L"x" + std::to_wstring(rect.bottom - rect.top);
}

}  // namespace

std::shared_ptr<BrowserView> BrowserView::Create(IPluginRuntime* runtime,
                                                 std::shared_ptr<pluginutils::ILogger> logger,
                                                 std::weak_ptr<IBrowserHubWindow> hubWindow) {
    // Locked before the weak pointer is moved into the view, and only for this call. When the hub
    // window is gone, the engines get a null service factory.
    const std::shared_ptr<IBrowserHubWindow> window = hubWindow.lock();
    QarnUnified::ServiceFactory* const services = window ? window->ServiceFactory() : nullptr;
    return std::make_shared<BrowserView>(runtime, std::move(logger), std::move(hubWindow),
                                         std::make_shared<BrowserEventHandler>(runtime, services),
                                         std::make_shared<CefBrowserEventHandler>(runtime, services),
                                         std::make_shared<Wv2BrowserEventHandler>(runtime, services));
}

// Takes the engines ready-made and makes none of them current; until SetBrowserEngine is called,
// showing and navigating only leave a log line.
BrowserView::BrowserView(IPluginRuntime* runtime, std::shared_ptr<pluginutils::ILogger> logger,
                         std::weak_ptr<IBrowserHubWindow> hubWindow, std::shared_ptr<IBrowserEventHandler> ie,
                         std::shared_ptr<IBrowserEventHandler> cef,
                         std::shared_ptr<IBrowserEventHandler> webView)
    : mLogger(std::move(logger)),
      mIeBrowserEventHandler(std::move(ie)),
      mCefBrowserEventHandler(std::move(cef)),
      mWv2BrowserEventHandler(std::move(webView)),
      mPluginRuntime(runtime),
      mHubWindow(std::move(hubWindow)) {}

// The pop-out window is the view's own: it goes with the view, so that no window of the
// plug-in's class outlives the plug-in.
BrowserView::~BrowserView() {
    // Detached first, so that the pop-out window no longer refers to a view that is going away.
    mExternalBrowserWindow.SetBrowserView({});
    if (IsWindow(mExternalBrowserWindow.m_hWnd) != FALSE) {
        // Destroying a window destroys its children with it. The browser's window belongs to its
        // engine, so it is moved out of the pop-out window beforehand.
        if (IsWindow(mBrowserWindow) != FALSE && GetParent(mBrowserWindow) == mExternalBrowserWindow.m_hWnd) {
            SetParent(mBrowserWindow, vexaGetHWND(m_hVexaWnd));
        }
        mExternalBrowserWindow.DestroyWindow();
    }
}

void BrowserView::Initialize(std::shared_ptr<IVisualWindow> parent) {
    // Only a VexaWindowHandle with a handle will do; with anything else neither the view's window
    // nor the engines' browsers are created.
    const auto frame = std::dynamic_pointer_cast<VexaWindowHandle>(parent);
    if (!frame || frame->GetHandle() == nullptr) {
        Log("BrowserView::Initialize",
            L"BrowserView::Initialize failed because the parentWindow already destroyed");
        return;
    }
    HVEXAWND window = nullptr;
    vexaCreateByObjectID(&window, frame->GetHandle(), 0, kTemplate, GetFactory(), 0);
    // From here on m_hVexaWnd is what counts, not the local window. When it is null the host is
    // null too and the DPI becomes 96, yet the engines are still created.
    mBrowserHost = m_hVexaWnd != nullptr ? vexaGetDlgItem(m_hVexaWnd, kBrowserHost) : nullptr;
    mDpi = EffectiveDpi(m_hVexaWnd != nullptr ? vexaGetDPI(m_hVexaWnd) : 0);
    const HWND parentWindow = vexaGetHWND(frame->GetHandle());
    // All engines are created before one is chosen, under the frame's native window, so that
    // SetBrowserEngine only has to switch a pointer.
    for (const auto& handler : {mIeBrowserEventHandler, mCefBrowserEventHandler, mWv2BrowserEventHandler}) {
        handler->CreateBrowser(parentWindow, mBrowserHost);
    }
    if (m_hVexaWnd != nullptr) {
        vexaSendMessage(m_hVexaWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kWindowText));
    }
}

void BrowserView::Enable() { EnableViewWindow(m_hVexaWnd); }

void BrowserView::Disable() { DisableViewWindow(m_hVexaWnd); }

// IsWindow answers FALSE for a null handle too, so a pop-out window never created and one already
// destroyed count alike.
bool BrowserView::IsExternalWindowAbsent() { return IsWindow(mExternalBrowserWindow.m_hWnd) == FALSE; }

// The size is taken once, from the first engine shown, and kept for the view's life.
BrowserSize BrowserView::ShownSize() {
    // A width of 0 marks a size not taken yet; ContentSizeFor gives at least 201, so this runs
    // once. The caller must have checked that there is a current engine.
    if (mContentSize.width == 0) {
        int width = 0;
        int height = 0;
        mCurrentBrowserEventHandler->GetContentSize(&width, &height);
        mContentSize = ContentSizeFor(width, height);
    }
    // The size is kept at 96 dpi and scaled on each call, so a window that has moved to another
    // DPI still gets the right size.
    return ScaledBrowserSize(mContentSize, m_hVexaWnd != nullptr ? vexaGetDPI(m_hVexaWnd) : 0);
}

void BrowserView::ShowWindow() {
    if (!mCurrentBrowserEventHandler) {
        Log("BrowserView::ShowWindow", L"null pointer.");
        return;
    }
    mCurrentBrowserEventHandler->GetZoom(&mZoom);
    const BrowserSize size = ShownSize();
    Log("BrowserView::ShowWindow", L"Showing Browser Window. Size: " + std::to_wstring(size.width) + L", " +
                                       std::to_wstring(size.height) + L". Zoom value: " +
                                       std::to_wstring(mZoom));
    // A zoom of 0 or 1200, for instance, becomes 100 both here and in the engine, so that
    // HideWindow later writes back a usable value.
    if (!IsZoomInRange(mZoom)) {
        mZoom = kDefaultZoom;
        mCurrentBrowserEventHandler->SetZoom(mZoom);
    }
    // The existence of the window decides, not mIsExternal, because a pop-out window that is gone
    // cannot take the browser.
    if (IsWindow(mExternalBrowserWindow.m_hWnd) != FALSE) {
        ShowExternal(size);
    } else {
        ShowInner(size);
    }
    mCurrentBrowserEventHandler->ShowBrowser(true);
}

void BrowserView::ShowExternal(BrowserSize size) {
    const HWND popout = mExternalBrowserWindow.m_hWnd;
    // Asked for on each show, since an engine may have replaced its window meanwhile, as the
    // Internet Explorer one does when it retries a navigation.
    mBrowserWindow = mCurrentBrowserEventHandler->GetBrowserWindow();
    SetParent(mBrowserWindow, popout);
    ::EnableWindow(mBrowserWindow, TRUE);
    ::ShowWindow(mBrowserWindow, SW_SHOW);
    ::EnableWindow(popout, TRUE);
    // Placed before it is shown, so that on its first show it does not appear at another size.
    mExternalBrowserWindow.PlaceBrowserWindow(size.width, size.height);
    ::ShowWindow(popout, SW_SHOW);
    mCurrentBrowserEventHandler->SetFocus(true);
    // The view's own window would stay behind empty while the browser is in the pop-out window.
    SetPlace(m_hVexaWnd, kHideInPlace);
    Log("BrowserView::ShowWindow", L"Show external browser at " + PlaceText(mBrowserWindow) + L"isVisible:" +
                                       std::to_wstring(IsWindowVisible(popout) != FALSE ? 1 : 0));
}

// The hub window comes back from the notification area and grows by what the browser
// needs beyond its host.
void BrowserView::ShowInner(BrowserSize size) {
    if (const std::shared_ptr<IBrowserHubWindow> hubWindow = mHubWindow.lock()) {
        hubWindow->RestoreFromTray();
    }
    if (m_hVexaWnd != nullptr) {
        ShowViewWindow(m_hVexaWnd);
    }
    SetPlace(mBrowserHost, kShowInPlace);
    if (const HVEXAWND parent = m_hVexaWnd != nullptr ? vexaGetParent(m_hVexaWnd) : nullptr) {
        vexaChangeFrame(parent, 0);
    }
    // Stays zero without a host, and then the full browser size is requested. For a host of 300 by
    // 500 and a browser of 400 by 600 the observers are asked for 100 and 100; a host larger than
    // the browser gives negative numbers.
    VEXARECTF host{};
    if (mBrowserHost != nullptr) {
        vexaGetWindowRect(mBrowserHost, &host);
    }
    const int hostWidth = static_cast<int>(host.right) - static_cast<int>(host.left);
    const int hostHeight = static_cast<int>(host.bottom) - static_cast<int>(host.top);
    Notify(&ISwitchableWindowObserver::OnSizeRequested, size.width - hostWidth, size.height - hostHeight);
    mBrowserWindow = mCurrentBrowserEventHandler->GetBrowserWindow();
    HandBrowserToHost(mBrowserHost, mBrowserWindow);
    mCurrentBrowserEventHandler->SetFocus(true);
    Log("BrowserView::ShowWindow", L"Show inner browser at " + PlaceText(mBrowserWindow));
}

void BrowserView::HideWindow() {
    Log("BrowserView::HideWindow", L"BrowserView::HideWindow() called - attempting to hide browser");
    // Sets the zoom that the view took or corrected at the last show, before the engine is told to
    // hide.
    WriteZoomBack();
    if (IsWindow(mExternalBrowserWindow.m_hWnd) != FALSE) {
        ::ShowWindow(mBrowserWindow, SW_HIDE);
        ::ShowWindow(mExternalBrowserWindow.m_hWnd, SW_HIDE);
        Log("BrowserView::HideWindow",
            L"Hide external browser window - WebView2 popup should be hidden now.");
    } else {
        SetPlace(m_hVexaWnd, kHideInPlace);
        SetPlace(mBrowserHost, kHideInPlace);
        HandBrowserToHost(mBrowserHost, nullptr);
        Log("BrowserView::HideWindow", L"Hide inner browser window.");
    }
    // The windows above are hidden even when no engine was chosen; only the notice to the engine
    // needs one.
    if (!mCurrentBrowserEventHandler) {
        Log("BrowserView::HideWindow",
            L"Warning: mCurrentBrowserEventHandler is null, cannot call ShowBrowser(false)");
        return;
    }
    Log("BrowserView::HideWindow", L"Calling ShowBrowser(false) on current browser event handler");
    mCurrentBrowserEventHandler->ShowBrowser(false);
}

void BrowserView::WriteZoomBack() {
    if (mCurrentBrowserEventHandler && IsZoomWrittenBack(mZoom)) {
        mCurrentBrowserEventHandler->SetZoom(mZoom);
    }
}

std::shared_ptr<IBrowserEventHandler> BrowserView::HandlerOf(int engine) const {
    switch (engine) {
        case BrowserEngine::Cef:
            return mCefBrowserEventHandler;
        case BrowserEngine::InternetExplorer:
            return mIeBrowserEventHandler;
        case BrowserEngine::WebView2:
            return mWv2BrowserEventHandler;
        // Covers 0, the number for no engine, as well as unknown ones; callers must expect null.
        default:
            return nullptr;
    }
}

void BrowserView::DeleteCookiesForEngine(int engine, const std::vector<std::string>& urls) {
    if (const std::shared_ptr<IBrowserEventHandler> handler = HandlerOf(engine)) {
        handler->DeleteCookies(urls);
    }
}

void BrowserView::DeleteCookies(const std::vector<std::string>& urls) {
    // Each engine is asked, not just the current one, since sites may have been visited with
    // another. An empty list is passed on as it is, and the Internet Explorer engine takes it to
    // mean every cookie.
    for (const auto& handler : {mIeBrowserEventHandler, mCefBrowserEventHandler, mWv2BrowserEventHandler}) {
        handler->DeleteCookies(urls);
    }
}

void BrowserView::NavigateTo(std::string url) {
    if (!mCurrentBrowserEventHandler) {
        Log("BrowserView::NavigateTo", L"null pointer.");
        return;
    }
    // Logged before the address is moved on, because its content is unspecified afterwards.
    Log("BrowserView::NavigateTo", L"navigate to " + quelvoutils::toWideString(UrlForLog(url)));
    mCurrentBrowserEventHandler->NavigateTo(std::move(url));
}

void BrowserView::RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) {
    // Registered with all engines, so that a later change of engine needs no new registration.
    for (const auto& handler : {mIeBrowserEventHandler, mCefBrowserEventHandler, mWv2BrowserEventHandler}) {
        handler->RegisterListener(listener);
    }
}

void BrowserView::UnregisterListener() {
    for (const auto& handler : {mIeBrowserEventHandler, mCefBrowserEventHandler, mWv2BrowserEventHandler}) {
        handler->UnregisterListener();
    }
}

void BrowserView::SetBrowserEngine(int engine) {
    // An unknown number, 0 included, keeps the engine chosen before instead of clearing it.
    if (const std::shared_ptr<IBrowserEventHandler> handler = HandlerOf(engine)) {
        mCurrentBrowserEventHandler = handler;
    }
}

void BrowserView::ResetView() {
    if (!mCurrentBrowserEventHandler) {
        Log("BrowserView::ResetView", L"null pointer.");
        return;
    }
    Log("BrowserView::ResetView", L"reset the web view");
    // The current engine is only a condition here: the web view's handler is reset whichever
    // engine is current.
    mWv2BrowserEventHandler->ResetView();
}

// A mode asked for before the window exists is not kept.
void BrowserView::SetDisplayMode(bool isExternal) {
    const pluginutils::ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__,
                                          "BrowserView::SetDisplayMode",
                                          L" isExternal = " + quelvoutils::toWideString(isExternal) +
                                              L" mIsExternal = " + quelvoutils::toWideString(mIsExternal));
    // Asking for the mode already in force does nothing; otherwise a repeated request would create
    // the pop-out window again.
    if (m_hVexaWnd == nullptr || isExternal == mIsExternal) {
        return;
    }
    mIsExternal = isExternal;
    if (isExternal) {
        PopoutWindow();
    } else {
        PopinWindow();
    }
}

// The pop-out window is made hidden; it shows at once when the browser is on screen,
// else at the next show.
void BrowserView::PopoutWindow() {
    const pluginutils::ScopedLogger scope(mLogger, LogLevel::Info, __FILE__, __LINE__,
                                          "BrowserView::PopoutWindow", L"");
    // The name's string is adopted by the holder, which frees it. Without a runtime the title is a
    // single space.
    const std::wstring title =
        (mPluginRuntime != nullptr ? com::Bstr::Adopt(mPluginRuntime->GetProductDisplayName()).Str()
                                   : std::wstring()) +
        L" ";
    mExternalBrowserWindow.Create(nullptr, nullptr, title.c_str(), 0, 0, PluginModule::Instance());
    // Given weakly, so that the window does not keep the view alive. This needs a view that a
    // shared_ptr owns, as Create makes it; otherwise the pointer would be empty.
    mExternalBrowserWindow.SetBrowserView(weak_from_this());
    HINSTANCE module = nullptr;
    UINT icon = 0;
    if (mPluginRuntime != nullptr &&
        SUCCEEDED(mPluginRuntime->GetHostIcon(com::Bstr(kMainIcon).Get(), &module, &icon))) {
        using pluginresources::IconsUtils;
        const HICON large = IconsUtils::GetResourceIcon(module, icon, IconsUtils::IconSize::Large);
        const HICON small = IconsUtils::GetResourceIcon(module, icon, IconsUtils::IconSize::Small);
        // Both icons are set or neither, so the window never mixes one of them with a default.
        if (large != nullptr && small != nullptr) {
            SendMessageW(mExternalBrowserWindow.m_hWnd, WM_SETICON, ICON_BIG,
                         reinterpret_cast<LPARAM>(large));
            SendMessageW(mExternalBrowserWindow.m_hWnd, WM_SETICON, ICON_SMALL,
                         reinterpret_cast<LPARAM>(small));
        }
    }
    HandBrowserToHost(mBrowserHost, nullptr);
    ::EnableWindow(mBrowserWindow, TRUE);
    // The host's visible style tells whether the browser is on screen. ShowWindow now finds the
    // pop-out window and moves the browser into it.
    if (mBrowserHost != nullptr && (vexaGetStyle(mBrowserHost) & WS_VISIBLE) != 0) {
        ShowWindow();
    }
}

void BrowserView::PopinWindow() {
    const HWND parentWindow = m_hVexaWnd != nullptr ? vexaGetHWND(m_hVexaWnd) : nullptr;
    const pluginutils::ScopedLogger scope(
        mLogger, LogLevel::Info, __FILE__, __LINE__, "BrowserView::PopinWindow",
        L" parentWnd = " + quelvoutils::toWideString(parentWindow != nullptr));
    // Has to come before DestroyWindow, which would take the browser's window along as a child of
    // the pop-out window.
    SetParent(mBrowserWindow, parentWindow);
    mExternalBrowserWindow.DestroyWindow();
    mExternalBrowserWindow.SetBrowserView({});
    HandBrowserToHost(mBrowserHost, mBrowserWindow);
    // The browser stays hidden after the change until the next ShowWindow. As the pop-out window
    // is gone by now, this hides the view's window and the host.
    HideWindow();
}

void BrowserView::OnExternalBrowserClosePressed() {
    LogRuntime(LogLevel::Trace, "BrowserView::OnExternalBrowserClosePressed",
               L"user click to close external browser window.");
    // The observers hear of the close first; then the browser is hidden and its navigation
    // aborted. The engine is tested only for the abort, because HideWindow copes without one.
    Notify(&IBrowserViewObserver::OnBrowserCloseRequested);
    HideWindow();
    if (mCurrentBrowserEventHandler) {
        mCurrentBrowserEventHandler->AbortNavigation();
    }
}

BOOL BrowserView::ProcessWindowMessage(HWND /*window*/, UINT message, WPARAM wParam, LPARAM /*lParam*/,
                                       LRESULT& result, DWORD msgMapId) {
    // Only the main message map, number 0, is served; FALSE leaves a message to further handling.
    if (msgMapId != 0) {
        return FALSE;
    }
    switch (message) {
        case WM_CREATE:
            OnCreate();
            return FALSE;
        case WM_DESTROY:
            OnDestroy();
            return FALSE;
        case WM_CLOSE:
            OnClose();
            result = 0;
            // The one message reported as handled: OnClose destroys the window itself, so the
            // default handling must not follow.
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged(wParam);
            return FALSE;
        case WM_COMMAND:
            // The command starts nothing here; it leaves a log line when no engine is chosen and
            // is passed on in either case.
            if (LOWORD(wParam) == kAutomationSSOLogin && !mCurrentBrowserEventHandler) {
                Log("BrowserView::OnAutomationSSOLogin", L"null pointer.");
            }
            return FALSE;
        default:
            return FALSE;
    }
}

void BrowserView::OnCreate() {
    if (mPluginRuntime != nullptr) {
        TraceWindow("BrowserView::OnCreate", L"WINDOW_ON", L"Browser view created");
    }
}

void BrowserView::OnDestroy() {
    if (mPluginRuntime != nullptr) {
        TraceWindow("BrowserView::OnDestroy", L"WINDOW_OFF", L"Browser view destroyed");
    }
}

void BrowserView::OnClose() {
    // Written back before the window is destroyed, as HideWindow does before hiding.
    WriteZoomBack();
    if (m_hVexaWnd != nullptr) {
        vexaDestroyWindow(m_hVexaWnd);
    }
}

// The engine's zoom follows the new DPI, measured against the DPI before the change.
void BrowserView::OnDpiChanged(WPARAM wParam) {
    // The low word of WM_DPICHANGED's wParam carries the new DPI.
    const int newDpi = LOWORD(wParam);
    if (!mCurrentBrowserEventHandler) {
        Log("BrowserView::OnDpiChanged", L"null pointer.");
        return;
    }
    // Stays 0 when the engine has no browser to ask, and the rescaled zoom is then 0 as well.
    unsigned int zoom = 0;
    mCurrentBrowserEventHandler->GetZoom(&zoom);
    // Needs mDpi still at its old value, so it is updated only below: 150 percent going from 96 to
    // 144 dpi becomes 225.
    const unsigned int rescaled = RescaledZoom(zoom, newDpi, mDpi);
    Log("BrowserView::OnDpiChanged", L"zoom " + std::to_wstring(zoom) + L" at " + std::to_wstring(mDpi) +
                                         L" dpi becomes " + std::to_wstring(rescaled) + L" at " +
                                         std::to_wstring(newDpi) + L" dpi");
    mCurrentBrowserEventHandler->SetZoom(rescaled);
    // A DPI of 0 does not replace the last known one, which the next change is measured against.
    if (newDpi > 0) {
        mDpi = newDpi;
    }
}

// The runtime is used without a test, so callers must check it, as OnCreate and OnDestroy do. The
// line is always logged, but goes to the test queue only in automation mode.
void BrowserView::TraceWindow(const char* method, const wchar_t* kind, const wchar_t* text) const {
    const std::wstring line = DisplayLine(kind, kTemplate, text);
    if (mPluginRuntime->IsAutomationMode()) {
        quelvoutils::AutomationUtils::GetTestInstance()->Enqueue(line);
    }
    LogRuntime(LogLevel::Info, method, line);
}

void BrowserView::LogRuntime(int level, const char* method, const std::wstring& text) const {
    HostLog({mPluginRuntime, level, method}, text);
}

// Writes to the view's own logger, whereas LogRuntime goes through the runtime; without a logger
// the text is dropped.
void BrowserView::Log(const char* method, const std::wstring& text) const {
    if (mLogger) {
        mLogger->log(LogLevel::Info, __FILE__, __LINE__, method, text);
    }
}
