/*
 * Makes the back end's objects and hands them out through the contract's interfaces. A module's
 * request comes in through ServeClassObject, which gives out the one static class object; the
 * caller then asks that for settings, an installer, a context and browsers. Browsers are
 * remembered by weak pointers, so the list never keeps one alive, and Follow can still find the
 * open ones.
 */
#include "browserclassobjectimpl.h"

#include "backendstate.h"
#include "browserimpl.h"
#include "contextimpl.h"
#include "installerimpl.h"
#include "settingsimpl.h"
#include "webviewbackend/module.h"
#include "webviewcontract/exports.h"
#include "win32/window.h"

namespace webviewbackend {

namespace {

constexpr wchar_t kWindowClass[] = L"EBWebViewHost";

// A hidden child window of the parent; null when the parent is no window.
HWND CreateBrowserWindow(HWND parent) {
    if (IsWindow(parent) == FALSE) {
        return nullptr;
    }
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = &DefWindowProcW;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    // Without WS_VISIBLE and with no size, the window stays hidden until the browser's Show.
    return CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent, nullptr,
                           nullptr, nullptr);
}

}  // namespace

BrowserClassObjectImpl& BrowserClassObjectImpl::instance() {
    static BrowserClassObjectImpl classObject;
    return classObject;
}

void BrowserClassObjectImpl::CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent,
                                           wv2::Placement placement, bool placementFlag,
                                           std::shared_ptr<wv2::Context>,
                                           wv2::ICreateBrowserCallback* created) {
    // With an invalid parent the window is null, yet the browser is still made and recorded; its
    // GetActiveView then gives null.
    const HWND window = CreateBrowserWindow(parent);
    sim::BrowserState state;
    state.parent = parent;
    state.window = window;
    state.placement = placement.bytes;
    state.placementFlag = placementFlag;
    const auto made = std::make_shared<BrowserImpl>(BackEndState::instance().addBrowser(state), window);
    {
        std::lock_guard lock(m_mutex);
        // Expired entries are dropped here, so the list does not grow with browsers long gone.
        std::erase_if(m_browsers, [](const std::weak_ptr<BrowserImpl>& kept) { return kept.expired(); });
        m_browsers.push_back(made);
    }
    if (created != nullptr) {
        base::ICloneable* copy = nullptr;
        // The caller keeps its callback; the browser owns the copy, which has to outlive this call
        // because the report is delivered later from the UI queue.
        created->Clone(&copy);
        made->Report(
            std::unique_ptr<wv2::ICreateBrowserCallback>(static_cast<wv2::ICreateBrowserCallback*>(copy)));
    }
    browser = made;
}

void BrowserClassObjectImpl::CreateSettings(std::shared_ptr<wv2::Settings>& settings) {
    settings = std::make_shared<SettingsImpl>();
}

void BrowserClassObjectImpl::CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                                             const wv2::SharedText&) {
    installer = std::make_shared<InstallerImpl>();
}

void BrowserClassObjectImpl::CreateContext(std::shared_ptr<wv2::Context>& context,
                                           std::shared_ptr<wv2::Settings> settings,
                                           std::shared_ptr<wv2::Installer> installer) {
    // The values are recorded before the settings are moved into the context. Settings of another
    // class are accepted but leave no record.
    if (const auto ours = std::dynamic_pointer_cast<SettingsImpl>(settings)) {
        BackEndState::instance().recordContext(ours->Values());
    }
    context = std::make_shared<ContextImpl>(std::move(settings), std::move(installer));
}

// The request is counted before it is judged, so refused ones count too. On refusal the result is
// 0 and *object is left untouched; on success the pointer is to a static object that the caller
// does not own.
int ServeClassObject(const char* module, GUID classId, GUID interfaceId, void** object, bool serves) {
    BackEndState::instance().classObjectRequested(module);
    if (!serves || object == nullptr || classId != wv2::kBrowserClassId ||
        interfaceId != wv2::kBrowserInterfaceId) {
        return 0;
    }
    *object = static_cast<wv2::BrowserClassObject*>(&BrowserClassObjectImpl::instance());
    return 1;
}

}  // namespace webviewbackend

namespace webviewbackend {

bool BrowserClassObjectImpl::Follow(const std::wstring& url) {
    std::vector<std::weak_ptr<BrowserImpl>> browsers;
    {
        // Works on a copy, because following a link may load the page at once and run sinks, and a
        // sink that creates a browser needs this lock.
        std::lock_guard lock(m_mutex);
        browsers = m_browsers;
    }
    // Newest first: the back of the list is the browser made last.
    for (auto kept = browsers.rbegin(); kept != browsers.rend(); ++kept) {
        const std::shared_ptr<BrowserImpl> browser = kept->lock();
        if (browser && browser->Follow(url)) {
            return true;
        }
    }
    return false;
}

}  // namespace webviewbackend
