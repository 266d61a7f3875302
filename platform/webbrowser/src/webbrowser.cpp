/*
 * Creates and ends browsers by handle and supplies the interfaces' default members. The registry
 * in WebBrowserState shares ownership with the caller, so a browser stays live until its handle is
 * destroyed, even if the caller drops its pointer.
 */
#include "webbrowser/webbrowser.h"

#include "simwebbrowser.h"
#include "webbrowserstate.h"

IWebBrowserEvent::IWebBrowserEvent() = default;
IWebBrowserEvent::~IWebBrowserEvent() = default;
void IWebBrowserEvent::char_limit_reached(long /*length*/) {}

IWebBrowser::~IWebBrowser() = default;

std::uint32_t create_web_browser(std::shared_ptr<IWebBrowser>* browser, int /*reserved*/) {
    auto made = std::make_shared<webbrowser::SimWebBrowser>();
    if (browser != nullptr) {
        *browser = made;
    }
    return webbrowser::WebBrowserState::instance().add(std::move(made));
}

void destroy_web_browser(std::uint32_t handle) {
    // Taking the entry out first means that a second call with the same handle finds nothing and
    // records nothing.
    if (const auto browser = webbrowser::WebBrowserState::instance().take(handle)) {
        webbrowser::WebBrowserState::instance().records().call("destroy()");
        browser->end();
    }
}
