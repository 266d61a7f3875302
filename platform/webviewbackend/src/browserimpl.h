#pragma once
// The back end's browser of one web view: its native window, the sinks registered with
// it, the page it shows and its values (zoom, focus, the visited setting, the user
// agent). Each action runs through its Run: the waiting ones and those that touch the
// window at once on the posting thread; the page loads and scripts on that thread too,
// or as pool tasks, as the simulation delivers (webviewbackend/sim.h). The report that
// the browser exists goes through the UI queue, once the creation call has returned.
// Any thread may post; the lock guards the browser's state and no callback runs while it
// is held.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "activeviewimpl.h"
#include "webviewcontract/browser.h"
#include "webviewcontract/createbrowsercallback.h"

namespace webviewbackend {

class BrowserImpl final : public wv2::Browser, public std::enable_shared_from_this<BrowserImpl> {
public:
    BrowserImpl(std::size_t record, HWND window);
    BrowserImpl(const BrowserImpl&) = delete;
    BrowserImpl& operator=(const BrowserImpl&) = delete;

    void GetActiveView(std::shared_ptr<wv2::ActiveView>& view) override;
    void Close() override;
    void Post(std::shared_ptr<wv2::Wv2Action> action, bool wait) override;

    // The user follows a link or sends a form to the address, when the open page offers
    // one: it loads as the page's own navigation (on the pool when pages go there).
    bool Follow(const std::wstring& url);

    // Keeps the report and delivers it from the UI queue.
    void Report(std::unique_ptr<wv2::ICreateBrowserCallback> created);

private:
    struct Observers {
        std::vector<std::shared_ptr<evts::ObserverNavi>> navigation;
        std::vector<std::shared_ptr<evts::ObserverLifecycle>> lifecycle;
        std::vector<std::shared_ptr<evts::ObserverCredential>> credential;
        std::vector<std::shared_ptr<evts::ObserverFocusChange>> focus;
    };

    void DeliverReport();
    void Work(const std::shared_ptr<wv2::Wv2Action>& action);
    void AddObserver(const std::shared_ptr<wv2::Wv2Action>& action);
    void RemoveObserver(const std::shared_ptr<wv2::Wv2Action>& action);
    void Show(bool visible);
    void Load(const std::wstring& url, const std::shared_ptr<evts::Navigation>& progress);
    void RunScript(const std::wstring& script, const std::shared_ptr<evts::ScriptComplete>& done);
    void DeleteCookies(const std::wstring& url, const std::shared_ptr<evts::CookieDelete>& done);
    void UpdateUserAgent(const std::shared_ptr<evts::UserAgentUpdate>& update);
    void UpdateZoom(const std::shared_ptr<evts::ZoomScaleUpdate>& update);
    void UpdateFocus(const std::shared_ptr<evts::FocusStateUpdate>& update);
    void UpdateSetting(const std::shared_ptr<evts::WebViewSettingUpdate>& update);
    void Reload();
    void CountSinks();
    void CountQueued(int kind);

    const std::size_t m_record;
    const HWND m_window;
    const std::shared_ptr<ActiveViewImpl> m_activeView;

    std::mutex m_mutex;
    bool m_closed = false;
    std::unique_ptr<wv2::ICreateBrowserCallback> m_report;
    Observers m_observers;
    std::uint64_t m_lastNavigation = 0;
    std::wstring m_url;
    std::string m_html;
    int m_zoom = 100;
    bool m_focused = false;
    bool m_setting = true;
    evts::SharedText m_userAgent;
};

}  // namespace webviewbackend
