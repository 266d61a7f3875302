// The registration of a web view's sinks with the back end: one record per sink
// interface, holding the sink's raw pointer as its identity and callbacks that reach the
// sink through weak references of their own.

#include "sharedtext.h"
#include "webview/credentialsink.h"
#include "webview/focuschangesink.h"
#include "webview/navigationsink.h"
#include "webview/webviewlifecyclesink.h"
#include "zwebviewimpl.h"

namespace zwv {

namespace {

// Calls `reach(sink)` while the sink lives.
template <class Sink, class Reach>
auto Reaching(std::weak_ptr<Sink> sink, Reach reach) {
    // The closure owns only a weak reference, so a registration left with the back end does not
    // keep the sink alive. During a call the locked pointer does, even if its last other owner
    // lets go meanwhile. Once the sink is gone, the callback does nothing.
    return [sink = std::move(sink), reach](auto&&... arguments) {
        if (const std::shared_ptr<Sink> alive = sink.lock()) {
            reach(*alive, std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

// A record of one sink interface with the sink's pointer and no callbacks yet (so the
// record that takes a registration back).
template <class Record, class Sink>
std::shared_ptr<Record> RecordOf(Sink* sink) {
    auto record = std::make_shared<Record>();
    // Adding and removing must store the same address. Both use the pointer converted to the
    // interface, because in a class with several bases it can differ from the ZEventSink pointer.
    record->sink = sink;
    return record;
}

// The sink as the interface, or the check line for a sink without it.
template <class Interface>
std::shared_ptr<Interface> SinkAs(const std::shared_ptr<ZEventSink>& sink) {
    // The cast pointer shares ownership with the original sink. AddObserver tries four interfaces
    // in turn, so a sink that implements just one of them is registered once and leaves three
    // check lines.
    auto typed = std::dynamic_pointer_cast<Interface>(sink);
    if (!typed) {
        CheckFailed("sink");
    }
    return typed;
}

}  // namespace

// Only registers the sink with the back end and does not touch listeners_, which is why
// OnBrowserCreated can call it again for sinks already in that list. It needs a browser; without
// one the sink is not registered.
void ZWebViewImpl::AddObserver(std::shared_ptr<ZEventSink> sink) {
    if (!browser_) {
        CheckFailed("browser_");
        return;
    }
    if (!sink) {
        CheckFailed("obs_ptr");
        return;
    }
    AddNavigationObserver(sink);
    AddLifecycleObserver(sink);
    AddCredentialObserver(sink);
    AddFocusObserver(sink);
}

void ZWebViewImpl::AddNavigationObserver(const std::shared_ptr<ZEventSink>& sink) {
    const auto navigation = SinkAs<NavigationSink>(sink);
    if (!navigation) {
        return;
    }
    auto record = RecordOf<evts::ObserverNavi>(navigation.get());
    // The callbacks are built from this weak pointer because capturing the shared one would tie
    // the sink's lifetime to the record.
    const std::weak_ptr<NavigationSink> weak = navigation;
    record->notice1 =
        Reaching(weak, [](NavigationSink& alive, std::uint64_t id, const evts::SharedText& url) {
            alive.OnNavigationNotice1(id, TextOf(url));
        });
    record->notice2 =
        Reaching(weak, [](NavigationSink& alive, std::uint64_t id, const evts::SharedText& url) {
            alive.OnNavigationNotice2(id, TextOf(url));
        });
    // The back end passes the status before the URL, while the sink takes the URL first.
    record->completed =
        Reaching(weak, [](NavigationSink& alive, std::uint64_t id, long status, const evts::SharedText& url) {
            alive.on_NavigationCompleted(id, TextOf(url), status);
        });
    // The four interfaces share this action kind; the type of the record tells them apart.
    PostAction<wv2::kAddObserverKind>(false, std::move(record));
}

void ZWebViewImpl::AddLifecycleObserver(const std::shared_ptr<ZEventSink>& sink) {
    const auto lifecycle = SinkAs<WebViewLifecycleSink>(sink);
    if (!lifecycle) {
        return;
    }
    auto record = RecordOf<evts::ObserverLifecycle>(lifecycle.get());
    const std::weak_ptr<WebViewLifecycleSink> weak = lifecycle;
    record->notice1 = Reaching(weak, [](WebViewLifecycleSink& alive) { alive.OnLifecycleNotice1(); });
    record->notice2 = Reaching(weak, [](WebViewLifecycleSink& alive) { alive.OnLifecycleNotice2(); });
    record->notice3 = Reaching(weak, [](WebViewLifecycleSink& alive) { alive.OnLifecycleNotice3(); });
    // The only lifecycle callback with an argument; the text is unwrapped before the sink sees it.
    record->message = Reaching(weak, [](WebViewLifecycleSink& alive, const evts::SharedText& text) {
        alive.OnLifecycleMessage(TextOf(text));
    });
    PostAction<wv2::kAddObserverKind>(false, std::move(record));
}

void ZWebViewImpl::AddCredentialObserver(const std::shared_ptr<ZEventSink>& sink) {
    const auto credential = SinkAs<CredentialSink>(sink);
    if (!credential) {
        return;
    }
    auto record = RecordOf<evts::ObserverCredential>(credential.get());
    // The two references are outputs that the back end reads after the call. If the sink is gone
    // they stay as they were, so the back end has to cope with texts that were not filled in.
    record->requested =
        Reaching(std::weak_ptr<CredentialSink>(credential),
                 [](CredentialSink& alive, evts::SharedText& user, evts::SharedText& password) {
                     std::wstring userText;
                     std::wstring passwordText;
                     alive.OnCredentialRequested(&userText, &passwordText);
                     // The sink writes into local strings, which are then moved into new shared
                     // texts. A sink that fills in nothing therefore yields two empty texts, not
                     // null ones.
                     user = std::make_shared<std::wstring>(std::move(userText));
                     password = std::make_shared<std::wstring>(std::move(passwordText));
                 });
    PostAction<wv2::kAddObserverKind>(false, std::move(record));
}

void ZWebViewImpl::AddFocusObserver(const std::shared_ptr<ZEventSink>& sink) {
    const auto focus = SinkAs<FocusChangeSink>(sink);
    if (!focus) {
        return;
    }
    auto record = RecordOf<evts::ObserverFocusChange>(focus.get());
    const std::weak_ptr<FocusChangeSink> weak = focus;
    record->gained = Reaching(weak, [](FocusChangeSink& alive) { alive.OnFocusGained(); });
    record->lost = Reaching(weak, [](FocusChangeSink& alive) { alive.OnFocusLost(); });
    PostAction<wv2::kAddObserverKind>(false, std::move(record));
}

// Needs the browser just as adding does, so the destructor calls it before closing the browser.
// The posted record carries the sink's pointer and no callbacks, which marks the registration to
// take back.
void ZWebViewImpl::RemoveObserver(std::shared_ptr<ZEventSink> sink) {
    if (!browser_) {
        CheckFailed("browser_");
        return;
    }
    if (!sink) {
        CheckFailed("obs_ptr");
        return;
    }
    if (auto* navigation = dynamic_cast<NavigationSink*>(sink.get())) {
        PostAction<wv2::kRemoveObserverKind>(false, RecordOf<evts::ObserverNavi>(navigation));
    } else if (auto* lifecycle = dynamic_cast<WebViewLifecycleSink*>(sink.get())) {
        PostAction<wv2::kRemoveObserverKind>(false, RecordOf<evts::ObserverLifecycle>(lifecycle));
    } else if (auto* credential = dynamic_cast<CredentialSink*>(sink.get())) {
        PostAction<wv2::kRemoveObserverKind>(false, RecordOf<evts::ObserverCredential>(credential));
    } else if (auto* focus = dynamic_cast<FocusChangeSink*>(sink.get())) {
        PostAction<wv2::kRemoveObserverKind>(false, RecordOf<evts::ObserverFocusChange>(focus));
    } else {
        // Reached only by a sink that implements none of the four interfaces; nothing is posted
        // for it.
        CheckFailed("sink");
    }
}

}  // namespace zwv
