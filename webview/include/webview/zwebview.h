#pragma once
// zwv::ZWebView: one web view of the web-view client library, whose browser lives in a
// back-end module loaded at run time (zwebviewapp.h). Its operations never touch the
// browser themselves: each packs its arguments into an action (webviewcontract/
// wv2action.h) and hands it to the back end's browser; what the back end reports comes
// back through the action's callbacks, which reach the caller's sinks through weak
// references and its handlers through the pointers given.
//
// A broken precondition writes one line to the debugger output, "CHECK failure: ", the
// expression and a line break, and the operation does nothing: "browser_" (no browser
// yet: every posting operation before initialisation), "obs_ptr" (no sink), "sink" (the
// sink lacks a sink interface), "active" (the browser shows no view). Nothing is thrown
// or logged. The library takes no locks: a web view is used on the caller's thread; the
// back end calls the callbacks on its own.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "webview/cookiehandler.h"
#include "webview/fetchhtmlcontenthandler.h"
#include "webview/initializehandler.h"
#include "webview/navigationhandler.h"
#include "webview/scriptresulthandler.h"
#include "webview/settingsvisitorhandler.h"
#include "webview/useragentvisitorhandler.h"
#include "webview/webviewconfig.h"
#include "webview/zeventsink.h"
#include "win32/types.h"

namespace zwv {

template <class Base>
class ListenerServe;

class ZWebView {
public:
    using Headers = std::map<std::wstring, std::wstring>;

    // 0: takes the listed sinks off the back end, closes the browser, and leaves the
    // application, releasing it with the last view.
    virtual ~ZWebView() = default;
    // 1: registers the sink once for each sink interface it implements: navigation,
    // lifecycle, credential, focus, in that order.
    virtual void AddObserver(std::shared_ptr<ZEventSink> sink) = 0;
    // 2: takes back the registration of the first of those interfaces it implements.
    virtual void RemoveObserver(std::shared_ptr<ZEventSink> sink) = 0;
    // 3: makes the browser; the handler hears the outcome (webview/webviewconfig.h).
    virtual void Initialize(std::unique_ptr<WebViewConfig> config,
                            std::weak_ptr<InitializeHandler> handler) = 0;
    // 4: the window of the browser's active view; 0 when there is none.
    virtual HWND GetWindow() = 0;
    // 5: hands the value to the browser's active view.
    virtual void PassToActiveView(std::uint32_t value) = 0;
    virtual void Reload() = 0;            // 6
    virtual void Show(bool visible) = 0;  // 7
    // 8: with a non-empty user agent also the header "User-Agent"; the handler may be
    // null.
    virtual void Navigate(const std::wstring& url, const std::wstring& userAgent, const Headers& headers,
                          NavigationHandler* handler) = 0;
    virtual void Navigate(const std::wstring& url, NavigationHandler* handler) = 0;  // 9
    virtual void NavigateAlt(const std::wstring& url, const std::wstring& userAgent, const Headers& headers,
                             NavigationHandler* handler) = 0;                           // 10
    virtual void NavigateAlt(const std::wstring& url, NavigationHandler* handler) = 0;  // 11
    // 12: "Content-Type" "application/x-www-form-urlencoded" unless the headers name
    // "Content-Type" exactly.
    virtual void Post(const std::wstring& url, const std::wstring& text, const std::string& body,
                      const Headers& headers, NavigationHandler* handler) = 0;
    virtual void UpdateUserAgent(UserAgentVisitorHandler* visitor) = 0;                        // 13
    virtual void ExecuteScript(const std::wstring& script, ScriptResultHandler* handler) = 0;  // 14
    // 15-18 and 22-23 wait for the back end's answer; a getter without one gives its
    // default: zoom 100, not focused, "".
    virtual int GetZoomScale() = 0;                                                // 15
    virtual void SetZoomScale(int percent) = 0;                                    // 16
    virtual bool GetFocusState() = 0;                                              // 17
    virtual void SetFocusState(bool focused) = 0;                                  // 18
    virtual void FetchHtmlContent(FetchHtmlContentHandler* handler) = 0;           // 19
    virtual void GetCookies(const std::wstring& url, CookieHandler* handler) = 0;  // 20
    virtual void DeleteCookies(const std::wstring& url) = 0;                       // 21
    virtual std::wstring GetActiveUri() = 0;                                       // 22
    virtual void VisitSetting(SettingsVisitorHandler* visitor) = 0;                // 23
};

// A new web view for the parent window, without a browser until it is initialised; makes
// the process-wide application when there is none.
std::shared_ptr<ListenerServe<ZWebView>> CreateWebView(HWND parent);

}  // namespace zwv

#include "webview/listenerserve.h"
