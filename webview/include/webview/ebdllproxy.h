#pragma once
// zwv::EBDllProxy: the application's way to the back end's class object, which it takes
// once from the loaded modules and then keeps; each operation forwards to it and gives
// back its results unchanged, or an empty object when no module serves the class.

#include <memory>

#include "webviewcontract/classobject.h"

namespace zwv {

class EBDllProxy {
public:
    virtual ~EBDllProxy() = default;  // 0
    // 1
    virtual void CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent, wv2::Placement placement,
                               bool placementFlag, std::shared_ptr<wv2::Context> context,
                               wv2::ICreateBrowserCallback* created) = 0;
    virtual void CreateSettings(std::shared_ptr<wv2::Settings>& settings) = 0;  // 2
    // 3
    virtual void CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                                 const wv2::SharedText& cacheFolder) = 0;
    // 4
    virtual void CreateContext(std::shared_ptr<wv2::Context>& context,
                               std::shared_ptr<wv2::Settings> settings,
                               std::shared_ptr<wv2::Installer> installer) = 0;
};

}  // namespace zwv
