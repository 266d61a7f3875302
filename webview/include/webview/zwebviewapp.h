#pragma once
// zwv::ZWebViewApp: the process's one web-view application. It owns the back-end loader
// (its proxy, zwv::EBDllProxy) and lists the web views that have a browser; it is made
// with the first web view and released with the last, which unloads the back ends. The
// actions that web views posted keep it (and so the back ends) until they are gone too.
// Used on the thread that makes and initialises web views.

#include <functional>
#include <memory>

#include "webview/ebdllproxy.h"

namespace zwv {

class ZWebView;

class ZWebViewApp {
public:
    // 0: empties the view list, releases the proxy.
    virtual ~ZWebViewApp() = default;
    // 1
    virtual std::shared_ptr<EBDllProxy> GetProxy() = 0;
    // 2: appends the view unless an entry is the same object; the number of entries.
    virtual int AddView(std::weak_ptr<ZWebView> view) = 0;
    // 3: removes every entry that is the same object (an expired reference matches every
    // expired entry); the number of entries left.
    virtual int RemoveView(std::weak_ptr<ZWebView> view) = 0;

    // A new application, whose proxy loads the back ends from the library's own folder.
    static std::shared_ptr<ZWebViewApp> Create();
};

// The process-wide application; empty at the start.
std::shared_ptr<ZWebViewApp> GetWebViewApp();
// Makes `app` the process-wide application, releasing the one before.
void SetWebViewApp(std::shared_ptr<ZWebViewApp> app);

// How the library puts a step on the UI thread (the message box of a missing runtime is
// shown from there). Without a poster the step runs at once on the calling thread.
using UiThreadPoster = std::function<void(std::function<void()> step)>;
void SetUiThreadPoster(UiThreadPoster poster);

}  // namespace zwv
