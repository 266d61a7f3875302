#pragma once
// The library's tests on the simulated desktop with the in-process back end of
// fakebackend.h as the application's proxy, a handler that records its reports and sinks
// of one or two interfaces.

#include <memory>
#include <string>
#include <vector>

#include "fakebackend.h"
#include "support/simdesktoptest.h"
#include "webview/focuschangesink.h"
#include "webview/navigationsink.h"
#include "webview/zwebview.h"

namespace webviewtest {

class RecordingInitializeHandler final : public zwv::InitializeHandler {
public:
    void OnComplete(long code, std::string message) override {
        completions.push_back({code, std::move(message)});
    }
    void OnInitialized(std::weak_ptr<zwv::ZWebView> webView) override {
        initialized.push_back(webView.lock() != nullptr);
    }

    struct Completion {
        long code = 0;
        std::string message;
        bool operator==(const Completion&) const = default;
    };
    std::vector<Completion> completions;
    // One entry per report: whether the view came along.
    std::vector<bool> initialized;
};

class NavigationOnlySink final : public zwv::NavigationSink {
public:
    void Reserved0() override {}
    long OnNavigationNotice1(std::uint64_t, const std::wstring& url) override {
        notices.push_back(url);
        return 0;
    }
    long OnNavigationNotice2(std::uint64_t, const std::wstring& url) override {
        notices.push_back(url);
        return 0;
    }
    long on_NavigationCompleted(std::uint64_t id, const std::wstring& url, long status) override {
        completed.push_back({id, url, status});
        return 0;
    }

    struct Completed {
        std::uint64_t id = 0;
        std::wstring url;
        long status = 0;
        bool operator==(const Completed&) const = default;
    };
    std::vector<std::wstring> notices;
    std::vector<Completed> completed;
};

class NavigationAndFocusSink final : public zwv::NavigationSink, public zwv::FocusChangeSink {
public:
    void Reserved0() override {}
    long OnNavigationNotice1(std::uint64_t, const std::wstring&) override { return 0; }
    long OnNavigationNotice2(std::uint64_t, const std::wstring&) override { return 0; }
    long on_NavigationCompleted(std::uint64_t, const std::wstring&, long) override { return 0; }
    void OnFocusGained() override { ++gained; }
    void OnFocusLost() override { ++lost; }

    int gained = 0;
    int lost = 0;
};

class WebViewTest : public SimDesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A web view for a parent window; the application over the fake back end is made
    // when there is none (the last view's going releases it).
    std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> MakeView();
    // Initialises the view with a configuration that skips the runtime check and has
    // the creation reported; false when the view got no browser.
    bool Initialize(zwv::ListenerServe<zwv::ZWebView>& view, std::wstring initialUrl = {});
    // A view with its browser made and reported.
    std::shared_ptr<zwv::ListenerServe<zwv::ZWebView>> InitializedView();
    FakeBrowser& Browser() { return *m_proxy->browsers.back(); }
    // The debugger output's lines, and forgets them.
    std::vector<std::string> TakeCheckLines();

    std::shared_ptr<BackEndScript> m_script = std::make_shared<BackEndScript>();
    std::shared_ptr<FakeProxy> m_proxy = std::make_shared<FakeProxy>(m_script);
    std::shared_ptr<RecordingInitializeHandler> m_handler = std::make_shared<RecordingInitializeHandler>();
    HWND m_parent = reinterpret_cast<HWND>(0x4242);
};

}  // namespace webviewtest
