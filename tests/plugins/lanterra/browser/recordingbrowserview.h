/*
 * Takes the real view's place, so a controller can be driven without windows or engines. Requests
 * arrive through the IBrowserView methods and go through Add, which stores the text and the
 * calling thread together; the window queries give fixed answers. In the other direction,
 * TellCloseRequested notifies the observers attached through ObservableObject. Nothing is locked,
 * so a test should read the records once the calling threads have finished.
 */
#pragma once
// A browser view for the controller's tests: it writes each request into a journal
// ("NavigateTo(https://a.example/x)", "SetBrowserEngine(2)") with the thread that made
// it, and lets a test send its observers the close request.

#include <string>
#include <thread>
#include <vector>

#include "browser/ibrowserview.h"
#include "browser/ibrowserviewobserver.h"
#include "signin/observableobject.h"

namespace browsertest {

class RecordingBrowserView final : public IBrowserView, public ObservableObject {
public:
    void Initialize(std::shared_ptr<IVisualWindow>) override { Add("Initialize"); }
    bool HasWindow() override { return false; }
    void ShowWindow() override { Add("ShowWindow"); }
    void HideWindow() override { Add("HideWindow"); }
    // From here to SetReady the calls leave no line, so a test can't check for them.
    void Enable() override {}
    void Disable() override {}
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}
    void SetBusy() override {}
    void SetReady() override {}
    bool IsExternalWindowAbsent() override { return true; }

    void DeleteCookiesForEngine(int engine, const std::vector<std::string>& urls) override {
        Add("DeleteCookiesForEngine(" + std::to_string(engine) + (urls.empty() ? "" : ", " + Listed(urls)) +
            ")");
    }
    void DeleteCookies(const std::vector<std::string>& urls) override {
        Add("DeleteCookies(" + Listed(urls) + ")");
    }
    void NavigateTo(std::string url) override { Add("NavigateTo(" + url + ")"); }
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener> listener) override {
        Add(listener ? "RegisterListener" : "RegisterListener(null)");
    }
    void UnregisterListener() override { Add("UnregisterListener"); }
    void SetDisplayMode(bool isExternal) override {
        Add(std::string("SetDisplayMode(") + (isExternal ? "true" : "false") + ")");
    }
    void SetBrowserEngine(int engine) override { Add("SetBrowserEngine(" + std::to_string(engine) + ")"); }
    void ResetView() override { Add("ResetView"); }

    void TellCloseRequested() { Notify(&IBrowserViewObserver::OnBrowserCloseRequested); }

    // Empties only the calls; the thread ids of earlier calls stay.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

private:
    static std::string Listed(const std::vector<std::string>& urls) {
        std::string text;
        for (const std::string& url : urls) {
            text += (text.empty() ? "" : ", ") + url;
        }
        return text;
    }
    // Runs on the caller's thread, which is why the id taken here is that of the request.
    void Add(std::string call) {
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
};

}  // namespace browsertest
