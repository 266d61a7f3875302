/*
 * Builds a BrowserView on the base fixture's host and frame and hands it three fake engines, a
 * recording logger and a fake hub window. The engines append to one shared journal, so a test sees
 * which engine got a request and also the order of requests across engines. SetUp attaches both
 * observers before a test body runs; the test then brings the view up, for instance with Ready,
 * acts on it and compares Take with the lines it expects.
 */
#pragma once
// The browser view's tests: the prompts' set-up (the library's layout, the hub window's
// sign-in frame as the view's parent, the simulated host), three engines that write what they are asked into
// one journal
// ("cef.SetZoom(100)") and make a window of their own as their browser, a logger that
// keeps its lines, and a hub window that records its restores.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/browserview.h"
#include "browser/ibrowserviewobserver.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "plugins/lanterra/signin/prompttest.h"
#include "signin/iswitchablewindowobserver.h"
#include "win32/window.h"

namespace browsertest {

using Journal = std::shared_ptr<std::vector<std::string>>;

// The getters write nothing to the journal, so the view may query an engine as often as it likes
// without changing the lines a test expects.
class FakeEngine final : public IBrowserEventHandler {
public:
    FakeEngine(Journal journal, std::string name) : m_journal(std::move(journal)), m_name(std::move(name)) {}
    // A child window is destroyed with its parent, so the handle may be dead by now; IsWindow also
    // turns away the null handle of an engine that was never asked for a browser.
    ~FakeEngine() override {
        if (IsWindow(m_window) != FALSE) {
            DestroyWindow(m_window);
        }
    }

    // Only null or not null is written for each handle, because the handle values differ from run
    // to run: a call without a host gives "cef.CreateBrowser(parent, null)".
    HWND CreateBrowser(HWND parentWindow, HVEXAWND hostWindow) override {
        Add(std::string("CreateBrowser(") + (parentWindow != nullptr ? "parent" : "null") + ", " +
            (hostWindow != nullptr ? "host" : "null") + ")");
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &DefWindowProcW;
        windowClass.lpszClassName = L"FakeEngineWindow";
        RegisterClassExW(&windowClass);
        m_window = CreateWindowExW(0, L"FakeEngineWindow", L"", WS_CHILD, 0, 0, 10, 10, parentWindow, nullptr,
                                   nullptr, nullptr);
        return m_window;
    }
    HWND GetBrowserWindow() override { return m_window; }
    // Writes the number of addresses, not the addresses: two of them give "cef.DeleteCookies(2)".
    void DeleteCookies(const std::vector<std::string>& urls) override {
        Add("DeleteCookies(" + std::to_string(urls.size()) + ")");
    }
    void NavigateTo(std::string url) override { Add("NavigateTo(" + url + ")"); }
    // The listener is dropped, so these engines never report a navigation result.
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener>) override {
        Add("RegisterListener");
    }
    void UnregisterListener() override { Add("UnregisterListener"); }
    void GetContentSize(int* width, int* height) override {
        *width = contentWidth;
        *height = contentHeight;
    }
    void GetZoom(unsigned int* percent) override { *percent = zoom; }
    // The value is kept as well as journalled, so a later GetZoom gives back what was set.
    void SetZoom(const unsigned int& percent) override {
        zoom = percent;
        Add("SetZoom(" + std::to_string(percent) + ")");
    }
    void SetFocus(bool focus) override { Add(std::string("SetFocus(") + (focus ? "true" : "false") + ")"); }
    void ShowBrowser(bool show) override {
        Add(std::string("ShowBrowser(") + (show ? "true" : "false") + ")");
    }
    void ResetView() override { Add("ResetView"); }
    void AbortNavigation() override { Add("AbortNavigation"); }

    // Tests set these directly to choose what GetContentSize and GetZoom answer.
    int contentWidth = 0;
    int contentHeight = 0;
    unsigned int zoom = 100;

private:
    void Add(const std::string& what) { m_journal->push_back(m_name + "." + what); }

    Journal m_journal;
    std::string m_name;
    HWND m_window = nullptr;
};

class RecordingLogger final : public pluginutils::ILogger {
public:
    // With each level enabled, a caller that checks the level first still logs its line.
    bool isLevelEnabled(int) const override { return true; }
    void log(int, const char*, int, const char*, const std::wstring& text) const override {
        lines.push_back(text);
    }
    // Mutable because log is const in the interface.
    mutable std::vector<std::wstring> lines;
};

class FakeHubWindow final : public IBrowserHubWindow {
public:
    void RestoreFromTray() override { ++restores; }
    QarnUnified::ServiceFactory* ServiceFactory() const override { return nullptr; }
    int restores = 0;
};

// The view's observers: the life-cycle view's size requests and the controller's close
// requests.
class SizeObserver final : public ISwitchableWindowObserver {
public:
    void OnSizeRequested(int width, int height) override { sizes.emplace_back(width, height); }
    void OnSwitchRequested(std::shared_ptr<IView>) override {}
    std::vector<std::pair<int, int>> sizes;
};

class CloseObserver final : public IBrowserViewObserver {
public:
    void OnBrowserCloseRequested() override { ++closes; }
    int closes = 0;
};

class BrowserViewTest : public prompttest::PromptTest {
protected:
    void SetUp() override {
        // The base set-up goes first, since the lines below use the base's frame window and host.
        PromptTest::SetUp();
        ::ShowWindow(frameWindow, SW_SHOW);
        // The three engines have the same type, so swapping two of them still compiles; their
        // names in the journal would show it.
        view = std::make_shared<BrowserView>(&host, logger, hubFake, ie, cef, webView);
        AddObserverAs<ISwitchableWindowObserver>(*view, observer);
        AddObserverAs<IBrowserViewObserver>(*view, closer);
    }
    void TearDown() override {
        // The view holds a plain pointer to the host, so it is released before the base tears down
        // what it stands on.
        view.reset();
        PromptTest::TearDown();
    }

    // Empties the vector in place rather than replacing it, so the engines go on writing to the
    // same journal.
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }
    // Matches a whole line, not a part of one.
    bool Logged(const std::wstring& text) const {
        return std::find(logger->lines.begin(), logger->lines.end(), text) != logger->lines.end();
    }
    // The view with its window, the engine current and nothing journalled yet.
    void Ready(int engine = 2) {
        view->Initialize(frame);
        view->SetBrowserEngine(engine);
        Take();
    }
    HVEXAWND Host() const { return vexaGetDlgItem(frame->GetHandle(), 20403); }
    // Reads the window's own style bit, so a hidden parent does not change the answer.
    static bool Visible(HVEXAWND window) { return (vexaGetStyle(window) & WS_VISIBLE) != 0; }

    // Must stay above the engines: members are initialized in declaration order, and an engine
    // made earlier would copy a null journal.
    Journal journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeEngine> ie = std::make_shared<FakeEngine>(journal, "ie");
    std::shared_ptr<FakeEngine> cef = std::make_shared<FakeEngine>(journal, "cef");
    std::shared_ptr<FakeEngine> webView = std::make_shared<FakeEngine>(journal, "wv2");
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<FakeHubWindow> hubFake = std::make_shared<FakeHubWindow>();
    std::shared_ptr<SizeObserver> observer = std::make_shared<SizeObserver>();
    std::shared_ptr<CloseObserver> closer = std::make_shared<CloseObserver>();
    std::shared_ptr<BrowserView> view;
};

}  // namespace browsertest
