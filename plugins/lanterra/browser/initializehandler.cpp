/*
 * Holds back navigations until the web view's browser exists, then releases the last one. Success
 * and failure both move to the UI thread through a weak reference, so the parked address, the
 * parked handler and the two flags are changed there without a lock.
 */
#include "browser/initializehandler.h"

#include "common/uithreaddispatch.h"
#include "webview/settingsvisitorhandler.h"

namespace {

// Turns the visited setting off.
class SettingsVisitorHandler final : public zwv::SettingsVisitorHandler {
public:
    void OnComplete(long, std::string) override {}
    void Visit(bool& value, bool* changed) override {
        value = false;
        // The flag pointer is optional, so it is tested before the change is signalled.
        if (changed != nullptr) {
            *changed = true;
        }
    }
};

}  // namespace

InitializeHandler::InitializeHandler(PendingCompletion completion, std::wstring initialUrl,
                                     FailureReport failed)
    : m_completion(std::move(completion)), m_initialUrl(std::move(initialUrl)), m_failed(std::move(failed)) {}

void InitializeHandler::OnComplete(long code, std::string /*message*/) {
    if (code == 0) {
        if (m_completion) {
            m_completion(shared_from_this());
        }
        return;
    }
    DispatchToUiThread(weak_from_this(), [](InitializeHandler& handler) { handler.Failed(); });
}

void InitializeHandler::OnInitialized(std::weak_ptr<zwv::ZWebView> webView) {
    DispatchToUiThread(weak_from_this(), [webView = std::move(webView)](InitializeHandler& handler) {
        handler.Initialized(webView);
    });
}

std::shared_ptr<NavigationHandler> InitializeHandler::Park(std::wstring url,
                                                           std::shared_ptr<NavigationHandler> handler) {
    m_parkedUrl = std::move(url);
    // After the swap the parameter holds the handler parked before, or null on the first call; the
    // caller takes a returned one off its pending list.
    std::swap(m_parkedHandler, handler);
    return handler;
}

void InitializeHandler::Initialized(const std::weak_ptr<zwv::ZWebView>& webView) {
    // Set before anything else, because the engine's NavigateTo reads it to choose between parking
    // and navigating directly.
    m_initialized = true;
    const std::shared_ptr<zwv::ZWebView> alive = webView.lock();
    if (alive && !m_parkedUrl.empty()) {
        // Only a plain pointer is passed: the engine's pending list, not m_parkedHandler, keeps
        // the handler alive once the latter is reset below.
        alive->Navigate(m_parkedUrl, m_parkedHandler.get());
    }
    m_parkedUrl.clear();
    m_parkedHandler.reset();
    put_DefaultSetting(webView);
}

void InitializeHandler::Failed() {
    // A failure that arrives after the browser was made, or a second one, is dropped.
    if (m_initialized || m_failureReported) {
        return;
    }
    m_failureReported = true;
    if (m_failed) {
        m_failed(m_parkedUrl.empty() ? m_initialUrl : m_parkedUrl);
    }
}

void InitializeHandler::put_DefaultSetting(std::weak_ptr<zwv::ZWebView> webView) {
    if (const std::shared_ptr<zwv::ZWebView> alive = webView.lock()) {
        // The visitor lives on the stack, which relies on VisitSetting using it only during the
        // call.
        SettingsVisitorHandler visitor;
        alive->VisitSetting(&visitor);
    }
}
