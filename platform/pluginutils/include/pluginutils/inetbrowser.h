#pragma once
// An embedded browser that shows an HTML text inside a window of the window class
// library (a "dummy" element that takes a native window). It reports the end of loading
// once per page to its observer, from the UI queue, after the call that gave the page;
// a browser released before then reports nothing. Nothing is rendered on the simulated
// desktop: the browser keeps the page, its place and its owner (pluginutils/inetbrowsersim.h).
// UI thread only.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "oq/vexaapi.h"
#include "pluginutils/ibrowserloadendedeventsobserver.h"
#include "win32/types.h"

namespace QarnUnified {
class ServiceFactory;
}

namespace pluginutils {

class InetBrowser {
public:
    // A browser of that type (0: the system's engine). Neither pointer is owned; both
    // may be null.
    static std::shared_ptr<InetBrowser> CreateInetBrowser(IPluginRuntime* runtime,
                                                          QarnUnified::ServiceFactory* serviceFactory,
                                                          int browserType);

    virtual ~InetBrowser() = default;
    // Prepares the engine; called once before the first page.
    virtual void Prepare() = 0;
    // Shows the page inside `place`, for the owner window; false for a place that is no
    // library window. A page given while another loads replaces it; one report follows.
    virtual bool ShowHtml(HVEXAWND place, HWND owner, const std::wstring& html) = 0;
    // After the load: the browser takes its place's size, then shows what it loaded.
    virtual void FitToPlace() = 0;
    virtual void ShowLoadedPage() = 0;
    // The observer of the end of loading, held weakly (it does nothing once gone).
    virtual void RegisterLoadEndedObserver(std::weak_ptr<IBrowserLoadEndedEventsObserver> observer) = 0;
};

}  // namespace pluginutils
