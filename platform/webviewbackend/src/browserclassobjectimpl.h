#pragma once
// The class object that every back-end module serves: it makes the settings, the
// installer, the context and the browsers, and records what each context and browser
// was made with. One for the process; it belongs to this library, not to a module.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "webviewcontract/classobject.h"

namespace webviewbackend {

class BrowserClassObjectImpl final : public wv2::BrowserClassObject {
public:
    static BrowserClassObjectImpl& instance();

    void CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent, wv2::Placement placement,
                       bool placementFlag, std::shared_ptr<wv2::Context> context,
                       wv2::ICreateBrowserCallback* created) override;
    void CreateSettings(std::shared_ptr<wv2::Settings>& settings) override;
    void CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                         const wv2::SharedText& cacheFolder) override;
    void CreateContext(std::shared_ptr<wv2::Context>& context, std::shared_ptr<wv2::Settings> settings,
                       std::shared_ptr<wv2::Installer> installer) override;

    // The user follows a link or sends a form to the address on the newest open page
    // that offers it; false when none does.
    bool Follow(const std::wstring& url);

private:
    BrowserClassObjectImpl() = default;

    std::mutex m_mutex;
    std::vector<std::weak_ptr<class BrowserImpl>> m_browsers;
};

}  // namespace webviewbackend
