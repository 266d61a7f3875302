/*
 * Defines the interfaces' destructors and optional events, and the factory that makes browsers.
 */
#include "cefwrapper/cefwrapper.h"

#include "cefstate.h"
#include "simcefbrowser.h"

namespace CefWrapper {

IFrame::~IFrame() = default;

ICefBrowserEvent::ICefBrowserEvent() = default;
ICefBrowserEvent::~ICefBrowserEvent() = default;
void ICefBrowserEvent::OnLoadingStateChange(bool /*isLoading*/) {}
void ICefBrowserEvent::OnContextMenuCommand(int /*commandId*/) {}

IWebBrowser::~IWebBrowser() = default;

std::shared_ptr<IWebBrowser> Cef::createCefBrowser() {
    // The browser must be owned by a shared_ptr, since its loads and its frame refer back to it
    // through weak_from_this().
    auto browser = std::make_shared<SimCefBrowser>();
    CefState::instance().add(browser);
    return browser;
}

void Cef::markResetCefCache() { CefState::instance().markCacheReset(); }

}  // namespace CefWrapper
