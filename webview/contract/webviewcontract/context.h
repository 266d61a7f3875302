#pragma once
// wv2::Context: the back end's context of a web view, made from its settings and
// installer; a browser is made in it.

#include <memory>

#include "webviewcontract/installer.h"
#include "webviewcontract/settings.h"

namespace wv2 {

class Context {
public:
    virtual ~Context() = default;                                       // 0
    virtual void GetSettings(std::shared_ptr<Settings>& settings) = 0;  // 1
    // 2: its installer; may be empty.
    virtual void Installer(std::shared_ptr<wv2::Installer>& installer) = 0;
};

}  // namespace wv2
