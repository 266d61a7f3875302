/*
 * Drives a zwv::ZWebView over a fake back end and checks what it posts to its browser, what it
 * gives back to its callers and what it does while it has no browser. A test takes a bare view
 * from MakeView or one with a browser from InitializedView. The view's operations become action
 * objects recorded in Browser().posted; a test picks the last one of a kind, reads its arguments
 * with Part<N>() and plays the browser by calling the callbacks stored in them. Failed conditions
 * show up as text lines, which TakeCheckLines hands over and the tests compare as whole strings.
 */
#include "webview/zwebview.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "webviewtest.h"

namespace webviewtest {
namespace {

// The line quotes the failed condition and ends in a newline. Comparisons are for the whole
// string, so renaming the checked variable in the view changes what is expected here.
const std::string kNoBrowser = "CHECK failure: browser_\n";
const std::string kSinkLacksInterface = "CHECK failure: sink\n";

class RecordingNavigationHandler final : public zwv::NavigationHandler {
public:
    void OnComplete(long, std::string) override {}
    long OnNavigationNotice1(const std::wstring& url) override {
        notices.push_back(url);
        return 0;
    }
    // Both notices go into the same list, so a test sees their order but not which of the two
    // delivered an entry.
    long OnNavigationNotice2(const std::wstring& url) override {
        notices.push_back(url);
        return 0;
    }
    long OnNavigationCompleted(const std::wstring& url, long status) override {
        completed.push_back(url + L" " + std::to_wstring(status));
        return 0;
    }
    std::vector<std::wstring> notices;
    std::vector<std::wstring> completed;
};

class RecordingScriptHandler final : public zwv::ScriptResultHandler {
public:
    void OnComplete(long, std::string) override {}
    void OnScriptResult(const std::string& result) override { results.push_back(result); }
    std::vector<std::string> results;
};

class RecordingCookieHandler final : public zwv::CookieHandler {
public:
    void OnComplete(long, std::string) override {}
    // The record is copied, so a test can read it after the callback has returned and the back
    // end's strings are gone.
    void OnCookie(const zwv::CookieRecord& cookie) override { cookies.push_back(cookie); }
    std::vector<zwv::CookieRecord> cookies;
};

class EditingUserAgentVisitor final : public zwv::UserAgentVisitorHandler {
public:
    void OnComplete(long, std::string) override {}
    // Appends to the caller's string in place and raises the flag. A test sees both effects from
    // the back end's side: "Simulated/1" becomes "Simulated/1 Lanterra" and its bool turns true.
    void Visit(std::wstring& userAgent, bool* changed) override {
        userAgent += L" Lanterra";
        *changed = true;
    }
};

class TurningOffVisitor final : public zwv::SettingsVisitorHandler {
public:
    void OnComplete(long, std::string) override {}
    // Writes false whatever the value was, and raises the flag to report the edit.
    void Visit(bool& value, bool* changed) override {
        value = false;
        *changed = true;
    }
};

// One posting operation of a web view: the kind it posts and whether it waits.
struct PostingOperation {
    const char* name;
    int kind;
    // Compared with the newest entry of Browser().waited. It is true for the zoom, focus, setting
    // and active address operations, which need the browser's answer before they can return.
    bool waits;
    std::function<void(zwv::ZWebView&)> call;
};

std::vector<PostingOperation> PostingOperations() {
    // The handlers are static so that the lambdas can name them without a capture and their
    // addresses stay good after this function returns, when the operations are called. They are
    // shared by both tests that use the list and gather entries across them, so a test that wants
    // to read a handler's contents makes its own.
    static RecordingNavigationHandler navigation;
    static RecordingScriptHandler script;
    static RecordingCookieHandler cookies;
    static EditingUserAgentVisitor userAgent;
    static TurningOffVisitor setting;
    return {
        {"Show", wv2::kShowKind, false,
         [](zwv::ZWebView& view) {
             view.Show(true);
         }},
        {"Navigate", wv2::kNavigateKind, false,
         [](zwv::ZWebView& view) {
             view.Navigate(L"https://idp.example/login", &navigation);
         }},
        {"NavigateAlt", wv2::kNavigateAltKind, false,
         [](zwv::ZWebView& view) {
             view.NavigateAlt(L"https://idp.example/alt", &navigation);
         }},
        {"Post", wv2::kPostKind, false,
         [](zwv::ZWebView& view) {
             view.Post(L"https://idp.example/form", L"text", "a=1", {}, &navigation);
         }},
        {"ExecuteScript", wv2::kScriptKind, false,
         [](zwv::ZWebView& view) {
             view.ExecuteScript(L"1+1", &script);
         }},
        {"FetchHtmlContent", wv2::kScriptKind, false,
         [](zwv::ZWebView& view) {
             // Fetching the page's HTML is a script action too. It comes after ExecuteScript in
             // the list, so once the list has run, the last action of the script kind is this one.
             view.FetchHtmlContent(nullptr);
         }},
        {"GetCookies", wv2::kGetCookiesKind, false,
         [](zwv::ZWebView& view) {
             view.GetCookies(L"https://idp.example", &cookies);
         }},
        {"DeleteCookies", wv2::kDeleteCookiesKind, false,
         [](zwv::ZWebView& view) {
             view.DeleteCookies(L"https://idp.example");
         }},
        {"UpdateUserAgent", wv2::kUserAgentKind, false,
         [](zwv::ZWebView& view) {
             view.UpdateUserAgent(&userAgent);
         }},
        {"GetZoomScale", wv2::kZoomKind, true,
         [](zwv::ZWebView& view) {
             view.GetZoomScale();
         }},
        {"SetZoomScale", wv2::kZoomKind, true,
         [](zwv::ZWebView& view) {
             view.SetZoomScale(125);
         }},
        {"GetFocusState", wv2::kFocusKind, true,
         [](zwv::ZWebView& view) {
             view.GetFocusState();
         }},
        {"SetFocusState", wv2::kFocusKind, true,
         [](zwv::ZWebView& view) {
             view.SetFocusState(true);
         }},
        {"VisitSetting", wv2::kSettingKind, true,
         [](zwv::ZWebView& view) {
             view.VisitSetting(&setting);
         }},
        {"GetActiveUri", wv2::kActiveUriKind, true,
         [](zwv::ZWebView& view) {
             view.GetActiveUri();
         }},
        {"Reload", wv2::kReloadKind, false,
         [](zwv::ZWebView& view) {
             view.Reload();
         }},
    };
}

using ZWebViewTest = WebViewTest;

TEST_F(ZWebViewTest, EachOperationPostsOneActionOfItsKindWhichItKeepsAfterRunning) {
    const auto view = InitializedView();
    for (const PostingOperation& operation : PostingOperations()) {
        SCOPED_TRACE(operation.name);
        // The count is taken before the call, so the assertion after it fails on a missing action
        // as well as on a second one, and back() is known to be the new action.
        const std::size_t before = Browser().posted.size();
        operation.call(*view);
        ASSERT_EQ(Browser().posted.size(), before + 1);
        const std::shared_ptr<wv2::Wv2Action> action = Browser().posted.back();
        EXPECT_EQ(action->Kind(), operation.kind);
        EXPECT_EQ(Browser().waited.back(), operation.waits);
        bool ran = false;
        // The test runs the action itself and passes the callback that Run must call before it
        // returns. The kind is read again afterwards, so an action that lost its state by running
        // would fail here.
        action->Run([&ran] { ran = true; });
        EXPECT_TRUE(ran);
        EXPECT_EQ(action->Kind(), operation.kind);
    }
    // These actions have been run already, so reading their parts shows that the arguments outlast
    // the run. Of the two script entries FetchHtmlContent came last, hence the serialising script
    // is expected and not "1+1".
    EXPECT_EQ(Browser().Last<wv2::ReloadAction>(wv2::kReloadKind)->Part<0>(), 0);
    EXPECT_TRUE(Browser().Last<wv2::ShowAction>(wv2::kShowKind)->Part<0>());
    EXPECT_EQ(*Browser().Last<wv2::ScriptAction>(wv2::kScriptKind)->Part<0>(),
              L"new XMLSerializer().serializeToString(document);");
    EXPECT_TRUE(TakeCheckLines().empty());
}

TEST_F(ZWebViewTest, BeforeItsBrowserEveryOperationOnlyWritesTheCheckLineAndGettersGiveTheirDefaults) {
    const auto view = MakeView();
    auto sink = std::make_shared<NavigationOnlySink>();
    // The observer operations and PassToActiveView are added for this test alone. The loop below
    // reads just the name and the call, so the 0 and false given for kind and waiting are fillers.
    std::vector<PostingOperation> operations = PostingOperations();
    operations.push_back({"AddObserver", 0, false, [sink](zwv::ZWebView& v) {
                              v.AddObserver(sink);
                          }});
    operations.push_back({"RemoveObserver", 0, false, [sink](zwv::ZWebView& v) {
                              v.RemoveObserver(sink);
                          }});
    operations.push_back({"PassToActiveView", 0, false, [](zwv::ZWebView& v) {
                              v.PassToActiveView(3);
                          }});
    for (const PostingOperation& operation : operations) {
        SCOPED_TRACE(operation.name);
        operation.call(*view);
        // Exactly one line per operation means that it stops at its first failed check. It also
        // relies on TakeCheckLines emptying what it returns; otherwise the second operation would
        // show two lines.
        EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{kNoBrowser});
    }
    // Without a browser the getters still return something usable: a zoom of 100, no focus, an
    // empty address and a null window.
    EXPECT_EQ(view->GetZoomScale(), 100);
    EXPECT_FALSE(view->GetFocusState());
    EXPECT_EQ(view->GetActiveUri(), L"");
    EXPECT_EQ(view->GetWindow(), nullptr);
    // The four getters above write one line apiece, and the lines are taken together here.
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>(4, kNoBrowser));
    // No operation may make a browser as a side effect; that is left to Initialize.
    EXPECT_TRUE(m_proxy->browsers.empty());
}

TEST_F(ZWebViewTest, ASinkOfOneInterfaceIsRegisteredOnceAndTheThreeItLacksAreCheckLines) {
    const auto view = InitializedView();
    const auto sink = std::make_shared<NavigationOnlySink>();
    view->AddObserver(sink);
    // AddObserver tries the sink against four observer interfaces. This sink has one of them,
    // which gives one registration, and the three others give the three check lines expected
    // below.
    ASSERT_EQ(Browser().OfKind(wv2::kAddObserverKind).size(), 1u);
    const auto registration = Browser().Last<wv2::AddNavigationObserverAction>(wv2::kAddObserverKind);
    ASSERT_NE(registration, nullptr);
    // The record carries the sink's plain address next to the callbacks. That address is what
    // identifies the sink again on removal.
    EXPECT_EQ(registration->Part<0>()->sink, sink.get());
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>(3, kSinkLacksInterface));
    // A null sink fails a check of its own before the interfaces are tried, so there is one line
    // naming obs_ptr and not four about the sink.
    view->AddObserver(nullptr);
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{"CHECK failure: obs_ptr\n"});
}

TEST_F(ZWebViewTest, RemovingASinkOfTwoInterfacesTakesBackTheFirstWithItsPointerAndNoCallbacks) {
    const auto view = InitializedView();
    const auto sink = std::make_shared<NavigationAndFocusSink>();
    view->AddObserver(sink);
    const auto registration = Browser().Last<wv2::AddNavigationObserverAction>(wv2::kAddObserverKind);
    // The sink was registered for focus as well as for navigation, so both kinds of registration
    // exist before the removal.
    ASSERT_NE(Browser().Last<wv2::AddFocusObserverAction>(wv2::kAddObserverKind), nullptr);
    view->RemoveObserver(sink);
    ASSERT_EQ(Browser().OfKind(wv2::kRemoveObserverKind).size(), 1u);
    const auto removal = Browser().Last<wv2::RemoveNavigationObserverAction>(wv2::kRemoveObserverKind);
    ASSERT_NE(removal, nullptr);
    // The removal matches its registration by the sink's address alone. Its three callbacks stay
    // empty because the back end has nothing to call when it takes a sink back.
    EXPECT_EQ(removal->Part<0>()->sink, registration->Part<0>()->sink);
    EXPECT_FALSE(removal->Part<0>()->notice1 || removal->Part<0>()->notice2 || removal->Part<0>()->completed);
}

TEST_F(ZWebViewTest, ASinkIsReachedWhileItLivesWithTheCompletedNavigationsArgumentsInItsOrder) {
    const auto view = InitializedView();
    auto sink = std::make_shared<NavigationOnlySink>();
    view->AddObserver(sink);
    // The record holds the callbacks that the back end would call; from here on the test calls
    // them in its place.
    const auto record = Browser().Last<wv2::AddNavigationObserverAction>(wv2::kAddObserverKind)->Part<0>();
    record->notice1(7, std::make_shared<std::wstring>(L"https://idp.example/a"));
    // The address comes as a shared pointer that may be null. The sink must then get an empty
    // string, which is the second entry expected in notices.
    record->notice2(7, nullptr);
    // The back end passes the status before the address, while the sink takes the address before
    // the status: (7, 404, address) must arrive as {7, address, 404}. A mix-up of the order shows
    // in the comparison below.
    record->completed(7, 404, std::make_shared<std::wstring>(L"https://idp.example/a"));
    EXPECT_EQ(sink->notices, (std::vector<std::wstring>{L"https://idp.example/a", L""}));
    EXPECT_EQ(sink->completed,
              (std::vector<NavigationOnlySink::Completed>{{7, L"https://idp.example/a", 404}}));
    // The test gives up its reference and then calls the callback once more. There is nothing left
    // to compare; what counts is that the call returns without reaching the sink.
    sink.reset();
    record->completed(8, 200, std::make_shared<std::wstring>(L"https://idp.example/b"));
}

TEST_F(ZWebViewTest, AUserAgentIsAddedBesideTheCallersOwnUserAgentHeader) {
    const auto view = InitializedView();
    view->Navigate(L"https://idp.example", L"Lanterra/1", {{L"User-Agent", L"Caller/2"}, {L"X-A", L"1"}},
                   nullptr);
    const auto navigate = Browser().Last<wv2::NavigateAction>(wv2::kNavigateKind);
    // A multimap, because the same header name is expected twice. Entries with equal names keep
    // the order in which they were inserted and the comparison respects it, so the caller's
    // "Caller/2" must be sent before "Lanterra/1".
    std::multimap<std::wstring, std::wstring> headers;
    for (const auto& [name, value] : navigate->Part<1>()) {
        headers.emplace(*name, *value);
    }
    EXPECT_EQ(headers, (std::multimap<std::wstring, std::wstring>{
                           {L"User-Agent", L"Caller/2"}, {L"User-Agent", L"Lanterra/1"}, {L"X-A", L"1"}}));
}

TEST_F(ZWebViewTest, APostGetsTheFormContentTypeUnlessItsHeadersNameContentTypeExactly) {
    struct Case {
        zwv::ZWebView::Headers headers;
        std::multimap<std::wstring, std::wstring> sent;
    };
    // The header name is matched with its exact case. No headers give the form type;
    // "content-type" does not count as a match, so both headers are sent; "Content-Type" does, and
    // the caller's text/plain stays alone.
    const std::vector<Case> cases = {
        {{}, {{L"Content-Type", L"application/x-www-form-urlencoded"}}},
        {{{L"content-type", L"text/plain"}},
         {{L"Content-Type", L"application/x-www-form-urlencoded"}, {L"content-type", L"text/plain"}}},
        {{{L"Content-Type", L"text/plain"}}, {{L"Content-Type", L"text/plain"}}},
    };
    const auto view = InitializedView();
    for (const Case& test : cases) {
        view->Post(L"https://idp.example/form", L"submit", "user=a&x=1", test.headers, nullptr);
        const auto post = Browser().Last<wv2::PostAction>(wv2::kPostKind);
        // Sorting the sent headers into a multimap makes the comparison independent of the order
        // in which differently named headers were sent.
        std::multimap<std::wstring, std::wstring> sent;
        for (const auto& [name, value] : post->Part<3>()) {
            sent.emplace(*name, *value);
        }
        EXPECT_EQ(sent, test.sent);
        EXPECT_EQ(*post->Part<0>(), L"https://idp.example/form");
        EXPECT_EQ(*post->Part<1>(), L"submit");
        EXPECT_EQ(*post->Part<2>(), "user=a&x=1");
    }
}

TEST_F(ZWebViewTest, TheBackEndsAnswersReachTheCallersHandlersAndVisitors) {
    const auto view = InitializedView();
    RecordingNavigationHandler navigation;
    view->Navigate(L"https://idp.example", &navigation);
    // Part<2> is the progress record of the navigation, through which the back end reports to the
    // handler that the caller passed.
    const auto progress = Browser().Last<wv2::NavigateAction>(wv2::kNavigateKind)->Part<2>();
    progress->notice1(std::make_shared<std::wstring>(L"https://idp.example"));
    // Here too the status comes first from the back end and last at the handler, which records the
    // address followed by 503.
    progress->completed(503, std::make_shared<std::wstring>(L"https://idp.example"));
    EXPECT_EQ(navigation.completed, std::vector<std::wstring>{L"https://idp.example 503"});

    RecordingScriptHandler script;
    view->ExecuteScript(L"document.title", &script);
    const auto done = Browser().Last<wv2::ScriptAction>(wv2::kScriptKind)->Part<1>();
    // A null result is answered with 0 like a real one but is not passed on, so the handler holds
    // just "Sign in" at the end.
    EXPECT_EQ(done->done(0, nullptr), 0);
    EXPECT_EQ(done->done(1, std::make_shared<std::string>("Sign in")), 0);
    EXPECT_EQ(script.results, std::vector<std::string>{"Sign in"});

    RecordingCookieHandler cookies;
    view->GetCookies(L"https://idp.example", &cookies);
    const auto cookie = Browser().Last<wv2::GetCookiesAction>(wv2::kGetCookiesKind)->Part<1>();
    auto text = [](const wchar_t* value) {
        return std::make_shared<std::wstring>(value);
    };
    // The order is name, value, domain, path, expiry, HTTP-only, same-site, secure,
    // non-persistent. The three flags stand apart and have the same type, so they are given as
    // true, false, true and checked by field name below.
    EXPECT_EQ(cookie->cookie(text(L"sid"), text(L"v"), text(L"idp.example"), text(L"/"), 12.5, true,
                             text(L"Lax"), false, true),
              0);
    ASSERT_EQ(cookies.cookies.size(), 1u);
    const zwv::CookieRecord& got = cookies.cookies[0];
    // The distinct texts are joined with bars, so two fields that changed places would show in a
    // single comparison.
    EXPECT_EQ(got.name + L"|" + got.value + L"|" + got.domain + L"|" + got.path + L"|" + got.sameSite,
              L"sid|v|idp.example|/|Lax");
    EXPECT_EQ(got.expiry, 12.5);
    EXPECT_TRUE(got.httpOnly);
    EXPECT_FALSE(got.secure);
    EXPECT_TRUE(got.nonPersistent);

    EditingUserAgentVisitor userAgent;
    view->UpdateUserAgent(&userAgent);
    // The back end owns this string and lends it to the visitor. The edit has to arrive in the
    // same object, together with the flag, for the browser to take it over.
    const auto shared = std::make_shared<std::wstring>(L"Simulated/1");
    bool changed = false;
    Browser().Last<wv2::UserAgentAction>(wv2::kUserAgentKind)->Part<0>()->update(shared, &changed);
    EXPECT_EQ(*shared, L"Simulated/1 Lanterra");
    EXPECT_TRUE(changed);
}

TEST_F(ZWebViewTest, TheWaitingOperationsReadAndWriteTheBrowsersValues) {
    const auto view = InitializedView();
    Browser().zoom = 150;
    Browser().uri = L"https://idp.example/done";
    EXPECT_EQ(view->GetZoomScale(), 150);
    view->SetZoomScale(80);
    EXPECT_EQ(Browser().zoom, 80);
    view->SetFocusState(true);
    // The focus was set through the view on the line before, so this pair checks the way there and
    // the way back.
    EXPECT_TRUE(view->GetFocusState());
    EXPECT_EQ(view->GetActiveUri(), L"https://idp.example/done");
    TurningOffVisitor setting;
    view->VisitSetting(&setting);
    EXPECT_FALSE(Browser().setting);

    // From here the fake gives no answers. The getters must fall back to the defaults of a view
    // without a browser: the zoom reads 100 although 80 was set above.
    Browser().answers = false;
    EXPECT_EQ(view->GetZoomScale(), 100);
    EXPECT_FALSE(view->GetFocusState());
    EXPECT_EQ(view->GetActiveUri(), L"");
}

TEST_F(ZWebViewTest, TheActiveViewGivesTheWindowAndTakesTheValueAndItsAbsenceIsACheckLine) {
    const auto view = InitializedView();
    EXPECT_EQ(view->GetWindow(), Browser().active->window);
    view->PassToActiveView(9);
    EXPECT_EQ(Browser().active->passed, std::vector<std::uint32_t>{9});
    // Without an active view the window is null and one check line is written. The browser itself
    // is still there, so the line names active and not browser_.
    Browser().active.reset();
    EXPECT_EQ(view->GetWindow(), nullptr);
    EXPECT_EQ(TakeCheckLines(), std::vector<std::string>{"CHECK failure: active\n"});
}

TEST_F(ZWebViewTest, TheListenerListHoldsOneSinkOfATypeAndTakesItBackOnRemoval) {
    const auto view = InitializedView();
    const auto first = std::make_shared<NavigationOnlySink>();
    view->AddListener(first);
    // The list holds one sink per type. A second sink of the same type neither replaces the first
    // nor posts a registration, so the count of add actions stays at one.
    view->AddListener(std::make_shared<NavigationOnlySink>());
    ASSERT_EQ(view->Listeners().size(), 1u);
    EXPECT_EQ(view->Listeners().front(), first);
    EXPECT_EQ(Browser().OfKind(wv2::kAddObserverKind).size(), 1u);
    // Removal goes by type and needs no pointer. It empties the list and posts the removal to the
    // browser as well.
    view->RemoveListener<NavigationOnlySink>();
    EXPECT_TRUE(view->Listeners().empty());
    EXPECT_EQ(Browser().OfKind(wv2::kRemoveObserverKind).size(), 1u);
}

TEST_F(ZWebViewTest, ADestroyedViewTakesBackItsSinksAndClosesItsBrowser) {
    auto view = InitializedView();
    view->AddListener(std::make_shared<NavigationAndFocusSink>());
    // This reference keeps the fake browser alive past the view, so its records can still be read
    // after the reset.
    const std::shared_ptr<FakeBrowser> browser = m_proxy->browsers.back();
    view.reset();
    EXPECT_EQ(browser->OfKind(wv2::kRemoveObserverKind).size(), 1u);
    EXPECT_EQ(browser->closes, 1);
    // The view was the last one, so the application object went with it.
    EXPECT_EQ(zwv::GetWebViewApp(), nullptr);
}

}  // namespace
}  // namespace webviewtest
