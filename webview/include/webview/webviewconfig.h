#pragma once
// zwv::WebViewConfig: what a web view's initialisation hands the back end's settings.

#include <string>

namespace zwv {

struct WebViewConfig {
    bool installRuntimeAutomatically = false;
    std::wstring runtimeDownloadLink;
    // Navigated to once the browser exists; "" for none.
    std::wstring initialUrl;
    // The folder the installer is made from.
    std::wstring cacheFolder;
    std::wstring extraText;
    // The folder of the browser's user data and of its clean-up marker.
    std::wstring userDataFolder;
    // Whether the runtime is taken as present without asking the installer.
    bool skipRuntimeCheck = false;
    std::wstring language;
    std::wstring browserArguments;
};

}  // namespace zwv
