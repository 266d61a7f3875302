/*
 * Runs the actions posted to a browser and mirrors their effects in the browser's record in
 * BackEndState. Post decides the thread, the action's Run calls back into Work, and Work picks the
 * handler by kind. Handlers copy what they need under m_mutex, release it, and only then call
 * sinks or callbacks, which may therefore post again. This lock and the one in BackEndState are
 * never held together, so their order cannot deadlock.
 */
#include "browserimpl.h"

#include <algorithm>

#include "backendstate.h"
#include "browsersim/pagelinks.h"
#include "pageloader.h"
#include "plekcoreutils/stringutils.h"
#include "plekcoreutils/threadutils.h"
#include "win32/uiqueue.h"
#include "win32/window.h"

namespace webviewbackend {

namespace {

// The only script that gets a result; RunScript compares the whole text, so any difference in
// spacing makes it an ordinary script.
constexpr wchar_t kFetchScript[] = L"new XMLSerializer().serializeToString(document);";
constexpr wchar_t kUserAgent[] = L"Mozilla/5.0 (Simulated) WebView";

std::wstring TextOf(const evts::SharedText& text) { return text ? *text : std::wstring(); }

// The page loads and scripts, which the pool delivers when the simulation says so.
bool IsPageWork(int kind) {
    // Other kinds run on the posting thread whatever the delivery.
    return kind == wv2::kNavigateKind || kind == wv2::kNavigateAltKind || kind == wv2::kPostKind ||
           kind == wv2::kScriptKind || kind == wv2::kReloadKind;
}

// Matches by sink and not by record pointer, since the removal may carry a record of its own. Each
// registration of that sink goes, so a sink added twice is gone after one removal.
template <class Record>
void Erase(std::vector<std::shared_ptr<Record>>& records, const Record& removal) {
    std::erase_if(records,
                  [&removal](const std::shared_ptr<Record>& record) { return record->sink == removal.sink; });
}

// Takes the action only if it is of the given type, and says whether it did, so that callers can
// try one type after another.
template <class Action, class Record>
bool TakeRegistration(const std::shared_ptr<wv2::Wv2Action>& action,
                      std::vector<std::shared_ptr<Record>>& records) {
    const auto registration = std::dynamic_pointer_cast<Action>(action);
    if (registration) {
        records.push_back(registration->template Part<0>());
    }
    return registration != nullptr;
}

// The counterpart of TakeRegistration: the same answer, but the matching records are erased.
template <class Action, class Record>
bool TakeRemoval(const std::shared_ptr<wv2::Wv2Action>& action,
                 std::vector<std::shared_ptr<Record>>& records) {
    const auto removal = std::dynamic_pointer_cast<Action>(action);
    if (removal) {
        Erase(records, *removal->template Part<0>());
    }
    return removal != nullptr;
}

}  // namespace

BrowserImpl::BrowserImpl(std::size_t record, HWND window)
    : m_record(record),
      m_window(window),
      m_activeView(std::make_shared<ActiveViewImpl>(window)),
      m_userAgent(std::make_shared<std::wstring>(kUserAgent)) {}

void BrowserImpl::GetActiveView(std::shared_ptr<wv2::ActiveView>& view) {
    std::lock_guard lock(m_mutex);
    // The view object exists even without a window, but is handed out only while there is a window
    // and the browser is open.
    view = m_closed || m_window == nullptr ? nullptr : m_activeView;
}

void BrowserImpl::Close() {
    std::unique_ptr<wv2::ICreateBrowserCallback> report;
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_observers = {};
        // A report still waiting is taken away, so a browser closed before the UI queue reaches it
        // is never reported. It is destroyed at the end of the method, outside the lock.
        report = std::move(m_report);
    }
    if (m_window != nullptr && IsWindow(m_window)) {
        // Destroying a window sends messages to it synchronously, so this happens with the lock
        // released.
        DestroyWindow(m_window);
    }
    BackEndState::instance().updateBrowser(m_record, [](sim::BrowserState& state) {
        state.closed = true;
        state.sinks = {};
    });
}

void BrowserImpl::Report(std::unique_ptr<wv2::ICreateBrowserCallback> created) {
    {
        std::lock_guard lock(m_mutex);
        m_report = std::move(created);
    }
    // The task holds only a weak pointer, so a queued report does not keep the browser alive. The
    // report itself stays in m_report, where Close can still withdraw it. The browser must already
    // be owned by a shared_ptr, or the weak pointer is empty and nothing is delivered.
    win32::uiqueue::post([browser = weak_from_this()] {
        if (const std::shared_ptr<BrowserImpl> alive = browser.lock()) {
            alive->DeliverReport();
        }
    });
}

void BrowserImpl::DeliverReport() {
    std::unique_ptr<wv2::ICreateBrowserCallback> report;
    {
        std::lock_guard lock(m_mutex);
        // Moving the report out makes sure it is invoked once at most; it is null here after
        // Close.
        report = std::move(m_report);
    }
    if (!report) {
        return;
    }
    // Marked before the call, so the callback already sees the browser as reported.
    BackEndState::instance().updateBrowser(m_record, [](sim::BrowserState& state) { state.reported = true; });
    report->Invoke(shared_from_this());
}

void BrowserImpl::Post(std::shared_ptr<wv2::Wv2Action> action, bool wait) {
    if (!action) {
        return;
    }
    // Recorded before the closed check, so actions posted to a closed browser appear in the log
    // although they do nothing.
    BackEndState::instance().recordAction(action->Kind());
    {
        std::lock_guard lock(m_mutex);
        if (m_closed) {
            return;
        }
    }
    // A waiting caller needs the work done when Post returns, so wait overrides pool delivery.
    if (!wait && IsPageWork(action->Kind()) && BackEndState::instance().delivery() == sim::Delivery::Pool) {
        // Counted before the task is queued; otherwise a quick task could subtract first and take
        // the count below zero. Two navigations queued together bring their kind's count to 2, and
        // it falls to 1 and then 0 as they end.
        CountQueued(action->Kind());
        PlekCoreUtils::ThreadUtils::runInThreadPool(
            [browser = weak_from_this(), action, record = m_record] {
                if (const std::shared_ptr<BrowserImpl> alive = browser.lock()) {
                    action->Run([&] { alive->Work(action); });
                }
                // Runs even when the browser is gone and the action was skipped, which is why the
                // record number is captured by value instead of being read from the browser.
                BackEndState::instance().updateBrowser(
                    record, [kind = action->Kind()](sim::BrowserState& state) { --state.queued[kind]; });
            },
            "web view page");
        return;
    }
    action->Run([&] { Work(action); });
}

// The static casts rely on each kind belonging to one action type. The observer kinds are each
// shared by four types, so AddObserver and RemoveObserver find the type with dynamic casts.
void BrowserImpl::Work(const std::shared_ptr<wv2::Wv2Action>& action) {
    switch (action->Kind()) {
        case wv2::kAddObserverKind:
            AddObserver(action);
            return;
        case wv2::kRemoveObserverKind:
            RemoveObserver(action);
            return;
        case wv2::kShowKind:
            Show(std::static_pointer_cast<wv2::ShowAction>(action)->Part<0>());
            return;
        case wv2::kNavigateKind: {
            const auto navigate = std::static_pointer_cast<wv2::NavigateAction>(action);
            Load(TextOf(navigate->Part<0>()), navigate->Part<2>());
            return;
        }
        case wv2::kNavigateAltKind: {
            const auto navigate = std::static_pointer_cast<wv2::NavigateAltAction>(action);
            Load(TextOf(navigate->Part<0>()), navigate->Part<2>());
            return;
        }
        case wv2::kPostKind: {
            const auto post = std::static_pointer_cast<wv2::PostAction>(action);
            Load(TextOf(post->Part<0>()), post->Part<4>());
            return;
        }
        case wv2::kScriptKind: {
            const auto script = std::static_pointer_cast<wv2::ScriptAction>(action);
            RunScript(TextOf(script->Part<0>()), script->Part<1>());
            return;
        }
        case wv2::kDeleteCookiesKind: {
            const auto deletion = std::static_pointer_cast<wv2::DeleteCookiesAction>(action);
            DeleteCookies(TextOf(deletion->Part<0>()), deletion->Part<1>());
            return;
        }
        case wv2::kUserAgentKind:
            UpdateUserAgent(std::static_pointer_cast<wv2::UserAgentAction>(action)->Part<0>());
            return;
        case wv2::kZoomKind:
            UpdateZoom(std::static_pointer_cast<wv2::ZoomAction>(action)->Part<0>());
            return;
        case wv2::kFocusKind:
            UpdateFocus(std::static_pointer_cast<wv2::FocusAction>(action)->Part<0>());
            return;
        case wv2::kSettingKind:
            UpdateSetting(std::static_pointer_cast<wv2::SettingAction>(action)->Part<0>());
            return;
        case wv2::kActiveUriKind: {
            std::wstring url;
            {
                std::lock_guard lock(m_mutex);
                url = m_url;
            }
            // Answered outside the lock with a copy. The address is empty until a first page has
            // loaded.
            std::static_pointer_cast<wv2::ActiveUriAction>(action)->Part<0>()->uri(
                std::make_shared<std::wstring>(url));
            return;
        }
        case wv2::kReloadKind:
            Reload();
            return;
        default:
            // Cookies are not kept: an address has none to give.
            return;
    }
}

void BrowserImpl::AddObserver(const std::shared_ptr<wv2::Wv2Action>& action) {
    {
        std::lock_guard lock(m_mutex);
        // The chain stops at the first type that matches, so an action lands in one list at most;
        // an unknown type changes nothing.
        TakeRegistration<wv2::AddNavigationObserverAction>(action, m_observers.navigation) ||
            TakeRegistration<wv2::AddLifecycleObserverAction>(action, m_observers.lifecycle) ||
            TakeRegistration<wv2::AddCredentialObserverAction>(action, m_observers.credential) ||
            TakeRegistration<wv2::AddFocusObserverAction>(action, m_observers.focus);
    }
    // CountSinks takes the lock itself, so it has to come after the block above has released it.
    CountSinks();
}

void BrowserImpl::RemoveObserver(const std::shared_ptr<wv2::Wv2Action>& action) {
    {
        std::lock_guard lock(m_mutex);
        // Removing a sink that was never added is harmless: the type still matches, and nothing is
        // erased.
        TakeRemoval<wv2::RemoveNavigationObserverAction>(action, m_observers.navigation) ||
            TakeRemoval<wv2::RemoveLifecycleObserverAction>(action, m_observers.lifecycle) ||
            TakeRemoval<wv2::RemoveCredentialObserverAction>(action, m_observers.credential) ||
            TakeRemoval<wv2::RemoveFocusObserverAction>(action, m_observers.focus);
    }
    CountSinks();
}

void BrowserImpl::CountSinks() {
    // The order is navigation, lifecycle, credential, focus: two navigation sinks and one focus
    // sink give {2, 0, 0, 1}.
    std::array<std::size_t, 4> sinks{};
    {
        std::lock_guard lock(m_mutex);
        sinks = {m_observers.navigation.size(), m_observers.lifecycle.size(), m_observers.credential.size(),
                 m_observers.focus.size()};
    }
    BackEndState::instance().updateBrowser(m_record,
                                           [&sinks](sim::BrowserState& state) { state.sinks = sinks; });
}

void BrowserImpl::Show(bool visible) {
    if (m_window != nullptr && IsWindow(m_window)) {
        // SW_SHOWNA shows the window without activating it, so the focus stays where it was.
        ShowWindow(m_window, visible ? SW_SHOWNA : SW_HIDE);
    }
    BackEndState::instance().updateBrowser(m_record,
                                           [visible](sim::BrowserState& state) { state.shown = visible; });
}

// Runs a whole page load on the calling thread: both notices, the fetch, then the completion. The
// registered sinks come before the action's own progress, which may be null.
void BrowserImpl::Load(const std::wstring& url, const std::shared_ptr<evts::Navigation>& progress) {
    std::vector<std::shared_ptr<evts::ObserverNavi>> sinks;
    std::uint64_t navigation = 0;
    {
        std::lock_guard lock(m_mutex);
        // The sinks are fixed for the whole load. One added during it hears nothing of this load,
        // and one removed during it is still told of the completion.
        sinks = m_observers.navigation;
        // Numbers start at 1 and tie a load's notices to its completion, which matters when loads
        // overlap on the pool.
        navigation = ++m_lastNavigation;
    }
    BackEndState::instance().updateBrowser(
        m_record, [&url](sim::BrowserState& state) { state.navigations.push_back(url); });
    const auto address = std::make_shared<std::wstring>(url);
    for (const auto& sink : sinks) {
        sink->notice1(navigation, address);
        sink->notice2(navigation, address);
    }
    if (progress) {
        progress->notice1(address);
        progress->notice2(address);
    }
    // The fetch runs without the lock, so other threads can use the browser meanwhile. Until it
    // returns, m_url and m_html still describe the page before.
    const LoadedPage page = LoadPage(url);
    {
        std::lock_guard lock(m_mutex);
        m_url = page.url;
        m_html = page.html;
    }
    // The page and its record are stored before any completion is told, so a sink that fetches the
    // document or asks for the address from there gets the new page.
    BackEndState::instance().updateBrowser(m_record, [&](sim::BrowserState& state) {
        state.url = page.url;
        state.status = page.status;
        state.htmlBytes = page.html.size();
    });
    // Completion carries the address the load ended at, which may differ from the requested one
    // that the notices carried.
    const auto landed = std::make_shared<std::wstring>(page.url);
    for (const auto& sink : sinks) {
        sink->completed(navigation, page.status, landed);
    }
    if (progress) {
        progress->completed(page.status, landed);
    }
}

// Scripts are recorded, not executed. The fetch script gets a copy of the page's source; others
// get a null result, and the code is 0 in both cases.
void BrowserImpl::RunScript(const std::wstring& script, const std::shared_ptr<evts::ScriptComplete>& done) {
    BackEndState::instance().updateBrowser(
        m_record, [&script](sim::BrowserState& state) { state.scripts.push_back(script); });
    evts::SharedNarrowText result;
    if (script == kFetchScript) {
        std::lock_guard lock(m_mutex);
        result = std::make_shared<std::string>(m_html);
    }
    if (done && done->done) {
        done->done(0, result);
    }
}

void BrowserImpl::DeleteCookies(const std::wstring& url, const std::shared_ptr<evts::CookieDelete>& done) {
    BackEndState::instance().updateBrowser(
        m_record, [&url](sim::BrowserState& state) { state.cookieDeletions.push_back(url); });
    // No cookies are kept, so the deletion is complete at once and is reported on the same thread.
    if (done && done->deleted) {
        done->deleted();
    }
}

void BrowserImpl::UpdateUserAgent(const std::shared_ptr<evts::UserAgentUpdate>& update) {
    evts::SharedText userAgent;
    {
        std::lock_guard lock(m_mutex);
        // The callback works on a copy of its own, so an edit made without setting the changed
        // flag is lost and the browser's text stays as it was.
        userAgent = std::make_shared<std::wstring>(*m_userAgent);
    }
    bool changed = false;
    update->update(userAgent, &changed);
    if (!changed) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_userAgent = userAgent;
    }
    // The text is dereferenced here, so a callback that reports a change must leave a non-null
    // text.
    BackEndState::instance().updateBrowser(
        m_record, [&userAgent](sim::BrowserState& state) { state.userAgent = *userAgent; });
}

void BrowserImpl::UpdateZoom(const std::shared_ptr<evts::ZoomScaleUpdate>& update) {
    int zoom = 0;
    {
        std::lock_guard lock(m_mutex);
        zoom = m_zoom;
    }
    bool changed = false;
    // The callback edits the local value: from 100, setting 125 with the changed flag stores 125,
    // while 125 without the flag leaves 100.
    update->update(zoom, &changed);
    if (!changed) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_zoom = zoom;
    }
    BackEndState::instance().updateBrowser(m_record, [zoom](sim::BrowserState& state) { state.zoom = zoom; });
}

// The browser taking the focus or giving it up tells the focus sinks.
void BrowserImpl::UpdateFocus(const std::shared_ptr<evts::FocusStateUpdate>& update) {
    bool focused = false;
    std::vector<std::shared_ptr<evts::ObserverFocusChange>> sinks;
    {
        std::lock_guard lock(m_mutex);
        focused = m_focused;
        sinks = m_observers.focus;
    }
    const bool before = focused;
    bool changed = false;
    update->update(focused, &changed);
    // Needs the flag and a real difference, so sinks hear only true transitions: a browser that
    // has the focus and is given it again sends no second gained().
    if (!changed || focused == before) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_focused = focused;
    }
    BackEndState::instance().updateBrowser(m_record,
                                           [focused](sim::BrowserState& state) { state.focused = focused; });
    for (const auto& sink : sinks) {
        focused ? sink->gained() : sink->lost();
    }
}

// The same steps as UpdateZoom. Unlike the focus, an unchanged value is not filtered out; it is
// simply written again.
void BrowserImpl::UpdateSetting(const std::shared_ptr<evts::WebViewSettingUpdate>& update) {
    bool setting = false;
    {
        std::lock_guard lock(m_mutex);
        setting = m_setting;
    }
    bool changed = false;
    update->update(setting, &changed);
    if (!changed) {
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_setting = setting;
    }
    BackEndState::instance().updateBrowser(
        m_record, [setting](sim::BrowserState& state) { state.settingOn = setting; });
}

// Pairs with the decrement at the end of the pool task in Post; a new caller needs a matching
// decrement.
void BrowserImpl::CountQueued(int kind) {
    BackEndState::instance().updateBrowser(m_record,
                                           [kind](sim::BrowserState& state) { ++state.queued[kind]; });
}

// True means that the load was started or queued, not that it succeeded. It does not pass through
// Post, so it adds neither to the action log nor to the queued counts.
bool BrowserImpl::Follow(const std::wstring& url) {
    {
        std::lock_guard lock(m_mutex);
        // The page is kept as narrow text, so the address is converted before the search.
        if (m_closed || !browsersim::PageLinksTo(m_html, PlekCoreUtils::toString(url))) {
            return false;
        }
    }
    if (BackEndState::instance().delivery() == sim::Delivery::Pool) {
        PlekCoreUtils::ThreadUtils::runInThreadPool(
            [browser = weak_from_this(), url] {
                if (const std::shared_ptr<BrowserImpl> alive = browser.lock()) {
                    alive->Load(url, nullptr);
                }
            },
            "web view page");
        return true;
    }
    // The page's own navigation has no progress object; only the registered sinks hear of it.
    Load(url, nullptr);
    return true;
}

// Loads the address where the last load ended, not the one first asked for. The reload is counted
// even when no page has loaded yet and there is nothing to load.
void BrowserImpl::Reload() {
    std::wstring url;
    {
        std::lock_guard lock(m_mutex);
        url = m_url;
    }
    BackEndState::instance().updateBrowser(m_record, [](sim::BrowserState& state) { ++state.reloads; });
    if (!url.empty()) {
        Load(url, nullptr);
    }
}

}  // namespace webviewbackend
