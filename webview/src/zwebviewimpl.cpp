/*
 * Turns calls on a web view into actions posted to the back end's browser. Navigation, script,
 * cookie and settings calls wrap their arguments in shared texts and a record of callbacks; the
 * back end answers by running those callbacks, which pass the result on to the caller's handler.
 * Getters post with the wait flag set and then read a shared value, while navigations and scripts
 * are posted without it. Posting depends on browser_, which is null until initialisation has made
 * the browser: before that, a call leaves a check line and posts nothing.
 */
#include "zwebviewimpl.h"

#include <algorithm>
#include <utility>

#include "sharedtext.h"

namespace zwv {

namespace {

constexpr wchar_t kUserAgentHeader[] = L"User-Agent";
constexpr wchar_t kContentTypeHeader[] = L"Content-Type";
constexpr wchar_t kFormContentType[] = L"application/x-www-form-urlencoded";
// Zoom in percent that GetZoomScale returns when no value was written, for example because there
// is no browser yet.
constexpr int kDefaultZoom = 100;

// Every pair as two new shared texts, so that equal names stay apart.
evts::HeaderMap HeaderMapOf(const ZWebView::Headers& headers) {
    evts::HeaderMap map;
    for (const auto& [name, value] : headers) {
        map.emplace(Shared(name), Shared(value));
    }
    return map;
}

// The callbacks capture the handler as a raw pointer, so the caller must keep it alive for as long
// as the navigation can still report. A null handler is allowed and makes each callback do
// nothing.
std::shared_ptr<evts::Navigation> NavigationRecord(NavigationHandler* handler) {
    auto record = std::make_shared<evts::Navigation>();
    record->notice1 = [handler](evts::SharedText url) {
        if (handler != nullptr) {
            handler->OnNavigationNotice1(TextOf(url));
        }
    };
    record->notice2 = [handler](evts::SharedText url) {
        if (handler != nullptr) {
            handler->OnNavigationNotice2(TextOf(url));
        }
    };
    record->completed = [handler](long status, evts::SharedText url) {
        if (handler != nullptr) {
            // The back end gives the status first and the URL second; the handler takes them the
            // other way round.
            handler->OnNavigationCompleted(TextOf(url), status);
        }
    };
    return record;
}

// The back end's answer to a script, handed to the handler's result operation when a text
// came; the code is not passed on.
template <class Handler>
std::shared_ptr<evts::ScriptComplete> ScriptRecord(Handler* handler,
                                                   void (Handler::*deliver)(const std::string&)) {
    // The operation to call comes in as a member pointer, which lets script results and HTML
    // content share this record although their handlers are different types. A null result text is
    // dropped without a call.
    auto record = std::make_shared<evts::ScriptComplete>();
    record->done = [handler, deliver](long, evts::SharedNarrowText result) -> long {
        if (handler != nullptr && result) {
            (handler->*deliver)(*result);
        }
        return 0;
    };
    return record;
}

// A getter's update record: the back end's value is copied out.
template <class Record, class Value>
std::shared_ptr<Record> GetterRecord(const std::shared_ptr<Value>& result) {
    auto record = std::make_shared<Record>();
    // The record shares ownership of the result, so the write lands in live memory even if it
    // happens after the getter has returned. The changed flag is left alone, which is what sets a
    // read apart from a write of the same action kind.
    record->update = [result](Value& value, bool*) {
        *result = value;
    };
    return record;
}

// A setter's update record: the wanted value is written and marked as changed.
template <class Record, class Value>
std::shared_ptr<Record> SetterRecord(Value wanted) {
    auto record = std::make_shared<Record>();
    record->update = [wanted](Value& value, bool* changed) {
        value = wanted;
        if (changed != nullptr) {
            *changed = true;
        }
    };
    return record;
}

// The flag a visitor may set, also when the back end gave none.
template <class Visit>
void VisitWithFlag(bool* changed, Visit visit) {
    // The visitor gets a pointer that is never null and may write through it without a test; what
    // it writes to the local flag is dropped.
    bool ignored = false;
    visit(changed != nullptr ? changed : &ignored);
}

}  // namespace

std::shared_ptr<ListenerServe<ZWebView>> CreateWebView(HWND parent) {
    auto view = std::make_shared<ZWebViewImpl>(parent);
    // The application is one object shared by the views. It is made along with the first view, and
    // again if the last view's destructor has cleared it, because Initialize stops without one.
    if (!GetWebViewApp()) {
        SetWebViewApp(ZWebViewApp::Create());
    }
    return view;
}

// The placement starts as eight bytes of all ones and eight zero bytes.
ZWebViewImpl::ZWebViewImpl(HWND parent) : m_parent(parent) {
    std::fill_n(m_placement.bytes.begin(), 8, std::uint8_t{0xFF});
}

// The order matters: RemoveObserver posts through browser_, so the sinks are taken back before the
// browser is closed and released. The weak reference to this view has expired by now, so actions
// posted from here find no in-flight list.
ZWebViewImpl::~ZWebViewImpl() {
    // The back ends stay loaded until the browser is closed.
    const std::shared_ptr<ZWebViewApp> app = GetWebViewApp();
    for (const std::shared_ptr<ZEventSink>& sink : std::vector(listeners_)) {
        RemoveObserver(sink);
    }
    listeners_.clear();
    m_inFlight.clear();
    if (browser_) {
        browser_->Close();
        browser_.reset();
    }
    // Released by hand because members are destroyed only after this body, when the local
    // reference to the application is already gone.
    context_.reset();
    if (app && app->RemoveView(weak_from_this()) < 1) {
        SetWebViewApp(nullptr);
    }
}

wv2::Wv2Action::OwnerListGetter ZWebViewImpl::InFlightList() {
    return [view = weak_from_this(), app = GetWebViewApp()]() -> std::shared_ptr<wv2::Wv2Action::OwnerList> {
        const std::shared_ptr<ZWebViewImpl> alive = view.lock();
        // The returned pointer refers to m_inFlight but shares ownership of the whole view, so the
        // view cannot be destroyed while an action is using the list. Once the view is gone the
        // getter yields null, which its callers have to expect.
        return alive ? std::shared_ptr<wv2::Wv2Action::OwnerList>(alive, &alive->m_inFlight) : nullptr;
    };
}

std::shared_ptr<wv2::ActiveView> ZWebViewImpl::ActiveView() {
    if (!browser_) {
        CheckFailed("browser_");
        return nullptr;
    }
    // The browser fills the out parameter; if it is still null afterwards, a check line is left
    // and callers get null, so they must test the result.
    std::shared_ptr<wv2::ActiveView> active;
    browser_->GetActiveView(active);
    if (!active) {
        CheckFailed("active");
    }
    return active;
}

HWND ZWebViewImpl::GetWindow() {
    const std::shared_ptr<wv2::ActiveView> active = ActiveView();
    return active ? active->Window() : nullptr;
}

void ZWebViewImpl::PassToActiveView(std::uint32_t value) {
    if (const std::shared_ptr<wv2::ActiveView> active = ActiveView()) {
        active->Pass(value);
    }
}

void ZWebViewImpl::Reload() { PostAction<wv2::kReloadKind>(false, 0); }

void ZWebViewImpl::Show(bool visible) { PostAction<wv2::kShowKind>(false, visible); }

void ZWebViewImpl::PostNavigation(int kind, const std::wstring& url, const std::wstring& userAgent,
                                  const Headers& headers, NavigationHandler* handler) {
    evts::HeaderMap map = HeaderMapOf(headers);
    if (!userAgent.empty()) {
        map.emplace(Shared(kUserAgentHeader), Shared(userAgent));
    }
    // The action kind is a template argument of PostAction and must be known at compile time,
    // hence a branch on the runtime value. A kind other than kNavigateAltKind is posted as a plain
    // navigation.
    if (kind == wv2::kNavigateAltKind) {
        PostAction<wv2::kNavigateAltKind>(false, Shared(url), std::move(map), NavigationRecord(handler));
        return;
    }
    PostAction<wv2::kNavigateKind>(false, Shared(url), std::move(map), NavigationRecord(handler));
}

void ZWebViewImpl::Navigate(const std::wstring& url, const std::wstring& userAgent, const Headers& headers,
                            NavigationHandler* handler) {
    PostNavigation(wv2::kNavigateKind, url, userAgent, headers, handler);
}

void ZWebViewImpl::Navigate(const std::wstring& url, NavigationHandler* handler) {
    Navigate(url, std::wstring(), Headers(), handler);
}

void ZWebViewImpl::NavigateAlt(const std::wstring& url, const std::wstring& userAgent, const Headers& headers,
                               NavigationHandler* handler) {
    PostNavigation(wv2::kNavigateAltKind, url, userAgent, headers, handler);
}

void ZWebViewImpl::NavigateAlt(const std::wstring& url, NavigationHandler* handler) {
    NavigateAlt(url, std::wstring(), Headers(), handler);
}

void ZWebViewImpl::Post(const std::wstring& url, const std::wstring& text, const std::string& body,
                        const Headers& headers, NavigationHandler* handler) {
    evts::HeaderMap map = HeaderMapOf(headers);
    // The form content type is only a default: a Content-Type found in the caller's headers is
    // kept and nothing is added.
    if (headers.find(kContentTypeHeader) == headers.end()) {
        map.emplace(Shared(kContentTypeHeader), Shared(kFormContentType));
    }
    PostAction<wv2::kPostKind>(false, Shared(url), Shared(text), std::make_shared<std::string>(body),
                               std::move(map), NavigationRecord(handler));
}

void ZWebViewImpl::UpdateUserAgent(UserAgentVisitorHandler* visitor) {
    auto record = std::make_shared<evts::UserAgentUpdate>();
    // Posted without waiting, so the visitor may run after this method has returned and must still
    // be alive then. Nothing is copied back after the visit; a null text skips it.
    record->update = [visitor](evts::SharedText userAgent, bool* changed) {
        if (visitor != nullptr && userAgent) {
            VisitWithFlag(changed, [&](bool* flag) { visitor->Visit(*userAgent, flag); });
        }
    };
    PostAction<wv2::kUserAgentKind>(false, std::move(record));
}

void ZWebViewImpl::ExecuteScript(const std::wstring& script, ScriptResultHandler* handler) {
    PostAction<wv2::kScriptKind>(false, Shared(script),
                                 ScriptRecord(handler, &ScriptResultHandler::OnScriptResult));
}

void ZWebViewImpl::FetchHtmlContent(FetchHtmlContentHandler* handler) {
    // The page is read by running a script that serialises the document, so the content takes the
    // same path as the result of ExecuteScript.
    static const std::wstring kSerializeDocument = L"new XMLSerializer().serializeToString(document);";
    PostAction<wv2::kScriptKind>(false, Shared(kSerializeDocument),
                                 ScriptRecord(handler, &FetchHtmlContentHandler::OnHtmlContent));
}

int ZWebViewImpl::GetZoomScale() {
    // The default stands unless the back end writes over it: with no browser nothing is posted and
    // 100 is returned. Reading the value right after the post relies on the wait flag being true.
    const auto zoom = std::make_shared<int>(kDefaultZoom);
    PostAction<wv2::kZoomKind>(true, GetterRecord<evts::ZoomScaleUpdate>(zoom));
    return *zoom;
}

void ZWebViewImpl::SetZoomScale(int percent) {
    // Uses the same action kind as GetZoomScale; only the record differs, as it writes the value
    // and sets the changed flag.
    PostAction<wv2::kZoomKind>(true, SetterRecord<evts::ZoomScaleUpdate>(percent));
}

bool ZWebViewImpl::GetFocusState() {
    const auto focused = std::make_shared<bool>(false);
    PostAction<wv2::kFocusKind>(true, GetterRecord<evts::FocusStateUpdate>(focused));
    return *focused;
}

void ZWebViewImpl::SetFocusState(bool focused) {
    PostAction<wv2::kFocusKind>(true, SetterRecord<evts::FocusStateUpdate>(focused));
}

void ZWebViewImpl::GetCookies(const std::wstring& url, CookieHandler* handler) {
    auto record = std::make_shared<evts::CookieObtain>();
    record->cookie = [handler](evts::SharedText name, evts::SharedText value, evts::SharedText domain,
                               evts::SharedText path, double expiry, bool httpOnly, evts::SharedText sameSite,
                               bool secure, bool nonPersistent) -> int {
        if (handler != nullptr) {
            // The fields follow the order of CookieRecord, not that of the callback: nonPersistent
            // arrives last but goes in right after expiry, before httpOnly. The three flags are
            // all bool, so a mix-up would still compile.
            handler->OnCookie(CookieRecord{TextOf(name), TextOf(value), TextOf(domain), TextOf(path), expiry,
                                           nonPersistent, httpOnly, TextOf(sameSite), secure});
        }
        return 0;
    };
    PostAction<wv2::kGetCookiesKind>(false, Shared(url), std::move(record));
}

void ZWebViewImpl::DeleteCookies(const std::wstring& url) {
    auto record = std::make_shared<evts::CookieDelete>();
    record->deleted = [] {
        return 0;
    };
    PostAction<wv2::kDeleteCookiesKind>(false, Shared(url), std::move(record));
}

std::wstring ZWebViewImpl::GetActiveUri() {
    // Stays empty when there is no browser or the back end never calls back, so an empty result
    // can also mean that no URI was obtained.
    const auto uri = std::make_shared<std::wstring>();
    auto record = std::make_shared<evts::ActiveViewUri>();
    record->uri = [uri](evts::SharedText text) {
        *uri = TextOf(text);
    };
    PostAction<wv2::kActiveUriKind>(true, std::move(record));
    return *uri;
}

void ZWebViewImpl::VisitSetting(SettingsVisitorHandler* visitor) {
    auto record = std::make_shared<evts::WebViewSettingUpdate>();
    // The visitor gets the back end's value by reference and the changed flag beside it, so one
    // call can both read and alter a setting. The post asks to wait, unlike UpdateUserAgent.
    record->update = [visitor](bool& value, bool* changed) {
        if (visitor != nullptr) {
            VisitWithFlag(changed, [&](bool* flag) { visitor->Visit(value, flag); });
        }
    };
    PostAction<wv2::kSettingKind>(true, std::move(record));
}

}  // namespace zwv
