/*
 * Holds the process-wide application and the poster for UI steps, and keeps the list of views.
 * Views are held weakly, so being listed does not keep one alive. Nothing here takes a lock.
 */
#include "zwebviewappimpl.h"

#include <algorithm>
#include <utility>

#include "ebdllproxyimpl.h"
#include "uithreadstep.h"

namespace zwv {

namespace {

// Two references name the same object when locking both gives the same pointer.
bool SameView(const std::weak_ptr<ZWebView>& a, const std::weak_ptr<ZWebView>& b) {
    // Two expired references both lock to null and so match; an expired one is therefore not added
    // beside another.
    return a.lock() == b.lock();
}

std::shared_ptr<ZWebViewApp> s_app;
UiThreadPoster s_poster;

}  // namespace

ZWebViewAppImpl::ZWebViewAppImpl(std::shared_ptr<EBDllProxy> proxy) : m_proxy(std::move(proxy)) {}

ZWebViewAppImpl::~ZWebViewAppImpl() {
    // The list is emptied before this application gives up its share of the proxy.
    m_views.clear();
    m_proxy.reset();
}

int ZWebViewAppImpl::AddView(std::weak_ptr<ZWebView> view) {
    const bool listed =
        std::any_of(m_views.begin(), m_views.end(),
                    [&view](const std::weak_ptr<ZWebView>& entry) { return SameView(entry, view); });
    if (!listed) {
        m_views.push_back(std::move(view));
    }
    return static_cast<int>(m_views.size());
}

int ZWebViewAppImpl::RemoveView(std::weak_ptr<ZWebView> view) {
    // With one live view and two expired entries, passing an expired reference removes both and
    // returns 1.
    std::erase_if(m_views, [&view](const std::weak_ptr<ZWebView>& entry) { return SameView(entry, view); });
    return static_cast<int>(m_views.size());
}

std::shared_ptr<ZWebViewApp> ZWebViewApp::Create() {
    return std::make_shared<ZWebViewAppImpl>(std::make_shared<EBDllProxyImpl>());
}

std::shared_ptr<ZWebViewApp> GetWebViewApp() { return s_app; }

void SetWebViewApp(std::shared_ptr<ZWebViewApp> app) {
    // The one before goes once the new one is in place.
    [[maybe_unused]] const std::shared_ptr<ZWebViewApp> previous = std::exchange(s_app, std::move(app));
}

void SetUiThreadPoster(UiThreadPoster poster) { s_poster = std::move(poster); }

void RunOnUiThread(std::function<void()> step) {
    if (s_poster) {
        s_poster(std::move(step));
        return;
    }
    step();
}

}  // namespace zwv
