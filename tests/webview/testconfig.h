#pragma once
// A web view's configuration for the tests: an absolute user-data folder that does not
// exist, so that the clean-up before initialisation finds no marker there.

#include <memory>

#include "webview/webviewconfig.h"

namespace webviewtest {

inline constexpr wchar_t kAbsentUserDataFolder[] = L"/nonexistent/webview-data";

inline std::unique_ptr<zwv::WebViewConfig> NewConfig() {
    auto config = std::make_unique<zwv::WebViewConfig>();
    config->userDataFolder = kAbsentUserDataFolder;
    return config;
}

}  // namespace webviewtest
