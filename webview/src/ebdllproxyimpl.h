#pragma once
// zwv::EBDllProxyImpl: the proxy over an object locator that loads the three back ends
// (the web view's, CEF's and MSHTML's, in this order) from one folder when it is made
// and unloads them when it goes. The class object is asked for on first need and kept
// from the first module that serves it; until one does, every operation asks again and
// gives an empty object.

#include <memory>
#include <string>

#include "webview/ebdllproxy.h"
#include "webview/objlocator.h"

namespace zwv {

// The back ends' file names.
inline constexpr wchar_t kWebViewBackEnd[] = L"ebwebview2.so";
inline constexpr wchar_t kCefBackEnd[] = L"ebcef.so";
inline constexpr wchar_t kMshtmlBackEnd[] = L"ebmshtml.so";

class EBDllProxyImpl final : public EBDllProxy {
public:
    // The back ends of the library's own folder.
    EBDllProxyImpl();
    // The back ends of `folder` (an absolute path), through `locator`.
    EBDllProxyImpl(std::shared_ptr<base::ObjLocator> locator, std::wstring folder);
    ~EBDllProxyImpl() override;
    EBDllProxyImpl(const EBDllProxyImpl&) = delete;
    EBDllProxyImpl& operator=(const EBDllProxyImpl&) = delete;

    void CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent, wv2::Placement placement,
                       bool placementFlag, std::shared_ptr<wv2::Context> context,
                       wv2::ICreateBrowserCallback* created) override;
    void CreateSettings(std::shared_ptr<wv2::Settings>& settings) override;
    void CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                         const wv2::SharedText& cacheFolder) override;
    void CreateContext(std::shared_ptr<wv2::Context>& context, std::shared_ptr<wv2::Settings> settings,
                       std::shared_ptr<wv2::Installer> installer) override;

private:
    // The class object, asked for when not held yet; null when no module serves it.
    wv2::BrowserClassObject* ClassObject();
    // Has the class object make `out`; empties it when there is none.
    template <class Object, class Call>
    void Forward(std::shared_ptr<Object>& out, Call call) {
        wv2::BrowserClassObject* const classObject = ClassObject();
        if (classObject == nullptr) {
            out.reset();
            return;
        }
        call(*classObject);
    }

    std::shared_ptr<base::ObjLocator> m_locator;
    std::wstring m_folder;
    wv2::BrowserClassObject* m_classObject = nullptr;
};

}  // namespace zwv
