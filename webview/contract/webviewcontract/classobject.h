#pragma once
// wv2::BrowserClassObject: what a back-end module serves for the browser class; it makes
// the back end's objects. The library keeps the object as a plain pointer and never
// releases it: it belongs to the module. Positions 0 and 1 are not called.

#include <array>
#include <cstdint>
#include <memory>

#include "webviewcontract/browser.h"
#include "webviewcontract/context.h"
#include "webviewcontract/createbrowsercallback.h"
#include "win32/types.h"

namespace wv2 {

// Sixteen bytes handed unchanged to the back end when a browser is made; their meaning
// is the back end's.
struct Placement {
    std::array<std::uint8_t, 16> bytes{};
};

class BrowserClassObject {
public:
    virtual ~BrowserClassObject() = default;  // 0
    virtual void Reserved1() {}               // 1
    // 2: a browser in the parent window; `created` reports it (see
    // createbrowsercallback.h).
    virtual void CreateBrowser(std::shared_ptr<Browser>& browser, HWND parent, Placement placement,
                               bool placementFlag, std::shared_ptr<Context> context,
                               ICreateBrowserCallback* created) = 0;
    virtual void CreateSettings(std::shared_ptr<Settings>& settings) = 0;  // 3
    // 4
    virtual void CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                                 const SharedText& cacheFolder) = 0;
    // 5
    virtual void CreateContext(std::shared_ptr<Context>& context, std::shared_ptr<Settings> settings,
                               std::shared_ptr<wv2::Installer> installer) = 0;
};

}  // namespace wv2
